#pragma once

#include <string>

namespace quorvex {

// Where and whether timing samples go. Sending reports device facts to the server, so it stays
// off unless switched on, and it goes only to serverUrl + "time/report".
struct ProfilingConfiguration {
    // Base address ending in a slash.
    std::string serverUrl;
    bool logTimeTraces = false;
    bool sendTimeTraces = false;
};

}  // namespace quorvex

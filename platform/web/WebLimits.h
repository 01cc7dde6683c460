#pragma once

#include <cstdint>

namespace platform {

// What one request to an outside service may cost: its whole time, from connecting to the last
// byte, and the size of the answer it keeps. Both must be set for every service; an answer past
// either fails the request, and nothing of it is kept.
struct WebLimits {
    int32_t timeoutSeconds = 10;
    uint64_t maxBodyBytes = 1u << 20;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The synchronous "is there a connection" test. It blocks for at most the timeout and may run on a
// worker thread; any failure means no connection.
class IInternetProbe {
public:
    virtual ~IInternetProbe() = default;
    virtual bool Check(int32_t timeoutSeconds = 3) = 0;
};

}  // namespace platform

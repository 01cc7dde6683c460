#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

// Online UTC time with device-time fallbacks.
class ITimeSystem {
public:
    virtual ~ITimeSystem() = default;

    virtual platform::DateTime GetUtTimeNow() = 0;
};

}  // namespace quorvex

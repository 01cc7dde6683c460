#pragma once

#include "platform/compat/DateTime.h"
#include "platform/compat/TimeSpan.h"

namespace platform {

// The wall clock seam. Game code reads wall time only through a clock: DateTime::Now() and
// DateTime::UtcNow() ask the process clock (Clock::Current()).
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;                     // kind Utc
    virtual DateTime Now() const = 0;                        // kind Local
    virtual TimeSpan LocalOffsetAt(DateTime utc) const = 0;  // local minus UTC at that instant
};

}  // namespace platform

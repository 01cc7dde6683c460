#pragma once

#include "platform/compat/IClock.h"

namespace platform {

// The device clock: the system clock for the instant and the C library's zone (TZ) for the offset.
class SystemClock : public IClock {
public:
    // Re-reads TZ, so a clock made after a change of TZ sees the new zone.
    SystemClock();

    DateTime UtcNow() const override;
    DateTime Now() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
};

}  // namespace platform

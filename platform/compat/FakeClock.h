#pragma once

#include <functional>
#include <mutex>

#include "platform/compat/IClock.h"

namespace platform {

// A clock that tests set and advance, in a zone of a fixed offset or of a rule (for daylight time).
class FakeClock : public IClock {
public:
    using OffsetRule = std::function<TimeSpan(DateTime utc)>;

    explicit FakeClock(DateTime utcNow = DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan offset = TimeSpan::Zero);

    void SetUtcNow(DateTime utcNow);
    // Sets the clock so that local now reads the given wall time.
    void SetLocalNow(DateTime localNow);
    void Advance(TimeSpan span);
    void SetOffset(TimeSpan offset);
    void SetOffsetRule(OffsetRule rule);

    DateTime UtcNow() const override;
    DateTime Now() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;

private:
    mutable std::mutex _mutex;
    DateTime _utcNow;
    OffsetRule _rule;
};

}  // namespace platform

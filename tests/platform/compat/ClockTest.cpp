/*
 * Checks the two sources of time: SystemClock against the zone rules of the C library, and the
 * process-wide Clock that tests can replace. ZoneScope and Clock::Override both work by scope,
 * putting the earlier state back when they end.
 */
#include "platform/compat/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/compat/FakeClock.h"
#include "platform/compat/SystemClock.h"

using namespace platform;

namespace quorvex::tests::ClockTest {

namespace {

// Sets TZ for one test and puts the old value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // The C library may keep the zone it read before, so it is told to read TZ again, here and
        // after restoring.
        tzset();
    }
    ~ZoneScope() {
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set, which differs from TZ set to an empty text; the destructor then
    // removes the variable.
    std::optional<std::string> _old;
};

}  // namespace

TEST(SystemClock, OffsetsFollowTheZoneRules) {
    // POSIX counts the offset westward, so CET-1 is one hour ahead of UTC. Summer time runs from
    // the last Sunday of March to the last Sunday of October.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    EXPECT_EQ(clock.LocalOffsetAt(DateTime(2024, 1, 15, DateTimeKind::Utc)), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.LocalOffsetAt(DateTime(2024, 7, 15, DateTimeKind::Utc)), TimeSpan(2, 0, 0));
    // The clocks change at 02:00 local time, which is 01:00 UTC, so these two instants lie on
    // either side.
    EXPECT_EQ(clock.LocalOffsetAt(DateTime(2024, 3, 31, 0, 59, 59, 0, DateTimeKind::Utc)), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.LocalOffsetAt(DateTime(2024, 3, 31, 1, 0, 0, 0, DateTimeKind::Utc)), TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.LocalOffsetAt(DateTime(1900, 1, 1, DateTimeKind::Utc)), TimeSpan(1, 0, 0));

    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    const TimeSpan gap = local - utc;
    // One or two hours, depending on the season of the run. The extra second allows for time
    // passing between the two reads.
    EXPECT_TRUE(gap >= TimeSpan(1, 0, 0) && gap < TimeSpan(2, 0, 1)) << gap.ToString();
}

TEST(Clock, OverrideInstallsAndRestores) {
    const auto before = Clock::Current();
    auto fake = std::make_shared<FakeClock>(DateTime(2030, 5, 5, DateTimeKind::Utc));
    {
        Clock::Override scope(fake);
        EXPECT_EQ(Clock::Current(), fake);
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 5));
    }
    EXPECT_EQ(Clock::Current(), before);
    // Clearing the clock brings back a SystemClock, not a null pointer.
    Clock::Set(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(Clock::Current().get()), nullptr);
}

}  // namespace quorvex::tests::ClockTest

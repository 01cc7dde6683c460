/*
 * Checks the session timer against a fake clock moved by hand: the 90 seconds before Initialize do
 * not count, and the readings after it add up.
 */
#include "App/SessionTimeService.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"

using namespace quorvex;
using platform::TimeSpan;

TEST(SessionTimeService, MeasuresFromInitializeAndIsZeroBeforeIt) {
    auto clock = std::make_shared<platform::FakeClock>(platform::DateTime(2024, 6, 1, platform::DateTimeKind::Utc));
    platform::Clock::Override use(clock);
    SessionTimeService service;

    clock->Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(service.GetElapsedTimeSeconds(), 0.0f);

    service.Initialize();
    EXPECT_EQ(service.GetElapsedTimeSeconds(), 0.0f);
    clock->Advance(TimeSpan::FromMilliseconds(2500));
    EXPECT_FLOAT_EQ(service.GetElapsedTimeSeconds(), 2.5f);
    // Three hours are 10800 seconds, which come on top of the 2.5 already measured.
    clock->Advance(TimeSpan::FromHours(3));
    EXPECT_FLOAT_EQ(service.GetElapsedTimeSeconds(), 10802.5f);
}

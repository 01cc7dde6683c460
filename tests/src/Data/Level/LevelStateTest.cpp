/*
 * Checks that LevelState reports the time since its last mark in fractional hours and refuses to
 * be built when one of its three parts is null.
 */
#include "Data/Level/LevelState.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

using namespace quorvex;
using namespace std::chrono_literals;

namespace quorvex::tests::LevelStateTest {

namespace {
LevelState NewState() {
    return LevelState(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                      std::make_shared<PowerupRelatedData>());
}
}  // namespace

TEST(LevelState, HoursSinceTheLastMark) {
    // The same instant is used for marking and for asking, so the result does not depend on how
    // long the test runs.
    const auto now = std::chrono::system_clock::now();
    auto state = NewState();
    state.MarkTimestamp(now - 90min);
    EXPECT_FLOAT_EQ(state.GetTimeFromLastMove(now), 1.5f);
    // The clock went back since the mark.
    state.MarkTimestamp(now + 30min);
    // The result is not cut off at zero: a mark 30 minutes ahead gives -0.5.
    EXPECT_FLOAT_EQ(state.GetTimeFromLastMove(now), -0.5f);
    EXPECT_FLOAT_EQ(LevelState::ConvertDt(45min), 0.75f);
}

TEST(LevelState, RequiresAllThreeParts) {
    // Each case leaves out a single part, so each of the three checks is tested by itself.
    EXPECT_THROW(LevelState(nullptr, std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>()),
                 platform::ArgumentNullException);
    EXPECT_THROW(LevelState(std::make_shared<PlayerRelatedData>(), nullptr, std::make_shared<PowerupRelatedData>()),
                 platform::ArgumentNullException);
    EXPECT_THROW(LevelState(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), nullptr),
                 platform::ArgumentNullException);
}

}  // namespace quorvex::tests::LevelStateTest

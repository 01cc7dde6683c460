/*
 * Feeds scripted touch and mouse input to a SwipeDetectionController, steps the runtime and checks
 * which directions its handler received. The scripts spread a gesture over several frames with
 * Wait, so the number of steps decides which phase of the touch the controller has reached when
 * its state is read.
 */
#include "Level/Screens/SwipeDetection/SwipeDetectionController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;
namespace quorvex::tests::SwipeDetectionControllerTest {

using platform::Vector2;

namespace {

// An empty expected means that the touch must not reach the handler.
struct SwipeCase {
    std::string name;
    Vector2 from;
    Vector2 to;
    std::optional<SwipeDirection> expected;
};

class SwipeDetectionControllerTest : public ::testing::Test {
protected:
    platform::Runtime runtime;

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }
};

}  // namespace

TEST_F(SwipeDetectionControllerTest, ClassifiesSwipesByLengthAndLargerDifference) {
    // The length must exceed 50 px: a 50 px move is ignored and 51 px counts. The 35 by 35
    // diagonal is about 49.5 px long, so the straight-line length decides, not the sum of both
    // differences, 70. With equal differences, as in 60 by 60, the vertical direction wins, and a
    // growing y means Up.
    const std::vector<SwipeCase> cases = {
        {"exactly the minimum", {100, 100}, {150, 100}, std::nullopt},
        {"one pixel past the minimum to the right", {100, 100}, {151, 100}, SwipeDirection::Right},
        {"left", {200, 100}, {100, 120}, SwipeDirection::Left},
        {"diagonal under the minimum", {100, 100}, {135, 135}, std::nullopt},
        {"equal differences upwards", {100, 100}, {160, 160}, SwipeDirection::Up},
        {"equal differences downwards", {100, 100}, {40, 40}, SwipeDirection::Down},
        {"mostly vertical up", {100, 100}, {110, 200}, SwipeDirection::Up},
        {"ends where it began", {100, 100}, {100, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeDetectionController controller;
        std::vector<SwipeDirection> swipes;
        controller.SetOnSwipe([&](SwipeDirection d) { swipes.push_back(d); });
        platform::Input::Script().TouchBegin(c.from).Wait(1).TouchMove(c.to).Wait(1).TouchEnd().Wait(1);
        // After two steps the script has not yet lifted the touch, so the state is Swiping; three
        // more steps take it past the end.
        Steps(2);
        EXPECT_EQ(controller.state(), SwipeDetectionController::State::Swiping);
        Steps(3);
        EXPECT_EQ(controller.state(), SwipeDetectionController::State::Idle);
        if (c.expected)
            EXPECT_EQ(swipes, std::vector<SwipeDirection>{*c.expected});
        else
            EXPECT_TRUE(swipes.empty());
        controller.Dispose();
    }
}

TEST_F(SwipeDetectionControllerTest, CombinedHandlersAreCalledInTurnAndNoHandlerDropsTheSwipe) {
    SwipeDetectionController controller;
    // No handler is set yet, so this swipe is lost; the calls list further down shows that it is
    // not delivered later either.
    platform::Input::Script().Drag({0, 0}, {0, -300}, 3);
    Steps(6);
    EXPECT_EQ(controller.state(), SwipeDetectionController::State::Idle);

    std::vector<std::string> calls;
    // GetOnSwipe is still empty here, so the combination has to cope with an empty first handler.
    // The second call wraps this result, which puts "a" before "b".
    controller.SetOnSwipe(CombineSwipeHandlers(controller.GetOnSwipe(), [&](SwipeDirection d) {
        calls.push_back(std::string("a") + std::string(*SwipeDirectionNames.Find(d)));
    }));
    controller.SetOnSwipe(CombineSwipeHandlers(controller.GetOnSwipe(), [&](SwipeDirection d) {
        calls.push_back(std::string("b") + std::string(*SwipeDirectionNames.Find(d)));
    }));
    platform::Input::Script().Drag({0, 0}, {0, -300}, 3);
    Steps(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"aDown", "bDown"}));
    controller.Dispose();
}

TEST_F(SwipeDetectionControllerTest, CancelledTouchKeepsTheOldStartUntilALaterTouchEnds) {
    SwipeDetectionController controller;
    std::vector<SwipeDirection> swipes;
    controller.SetOnSwipe([&](SwipeDirection d) { swipes.push_back(d); });
    platform::Input::Script().TouchBegin({0, 0}).Wait(1).TouchCancel().Wait(2)
        .TouchBegin({500, 0}).Wait(1).TouchMove({520, 0}).Wait(1).TouchEnd().Wait(1);
    // Three steps take the script past the cancel, yet the state stays Swiping, so the next
    // TouchBegin does not record a new start.
    Steps(3);
    EXPECT_EQ(controller.state(), SwipeDetectionController::State::Swiping);
    Steps(5);
    // 520 px from the old start, though only 20 px from where the second touch began.
    EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeDirection::Right});
}

TEST_F(SwipeDetectionControllerTest, DisposeStopsTheLoopAndMouseNeverSwipes) {
    SwipeDetectionController controller;
    std::vector<SwipeDirection> swipes;
    controller.SetOnSwipe([&](SwipeDirection d) { swipes.push_back(d); });
    platform::Input::Script().MouseDown({0, 0}).Wait(1).MouseMove({300, 0}).Wait(1).MouseUp().Wait(1);
    Steps(5);
    EXPECT_TRUE(swipes.empty());

    // The drag below is long enough at 300 px, so only the disposal keeps it from reaching the
    // handler.
    controller.Dispose();
    platform::Input::Script().Drag({0, 0}, {300, 0}, 3);
    Steps(6);
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(controller.state(), SwipeDetectionController::State::Idle);
}

}  // namespace quorvex::tests::SwipeDetectionControllerTest

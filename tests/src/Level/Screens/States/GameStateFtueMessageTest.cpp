/*
 * Checks that each of the two tutorial messages opens, ignores presses during its intro, closes on
 * one press and completes only after its outro. The two differ in animation lengths, so the tests
 * place input and checks between the shorter and the longer time to show which pair is playing.
 * Frames last about a sixtieth of a second.
 */
#include "Level/Screens/States/GameStateFtueMessage.h"

#include <gtest/gtest.h>

#include "Level/Screens/FtueMessageScreen.h"
#include "OverlayFixture.h"
#include "platform/input/Input.h"

using namespace quorvex;
namespace quorvex::tests::GameStateFtueMessageTest {

using platform::TaskStatus;

namespace {

struct FtueMessageTest : overlayfixtures::OverlayFixture {
    // The flag chooses the message and, with it, the pair of timelines; the empty token leaves
    // cancellation to the manager.
    platform::Task<> Push(bool isFirstScreen) {
        return manager->EnqueuePushState<GameStateFtueMessage, GameStateFtueMessage::Context>({screens, isFirstScreen}, {});
    }
    FtueMessageScreen* Screen() { return static_cast<FtueMessageScreen*>(screens->GetScreen<FtueMessageScreen>()); }
};

}  // namespace

TEST_F(FtueMessageTest, AtTimeScaleZeroTheFirstMessageOpensAndClosesOnUnscaledTimeAndOnePress) {
    // Set before the push, so the whole run from intro to outro happens with scaled time standing
    // still.
    runtime.SetTimeScale(0);
    auto push = Push(true);
    runtime.Step();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_firstMessage->activeSelf());
    EXPECT_FALSE(screen->_secondMessage->activeSelf());
    EXPECT_EQ(screen->_playableDirector->timeUpdateMode, platform::DirectorUpdateMode::UnscaledGameTime);

    // A press during the 0.5 s intro is not counted.
    platform::Input::Script().Wait(10).Tap({5, 5});
    Frames(40);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"ui_popup_open"});
    EXPECT_EQ(push.Status(), TaskStatus::Pending);

    platform::Input::Script().Tap({5, 5});
    // Ten frames are about 0.17 s, inside the 0.25 s outro; ten more make 0.33 s and pass its end.
    Frames(10);
    EXPECT_EQ(push.Status(), TaskStatus::Pending) << "the 0.25 s outro plays";
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"ui_popup_open", "ui_popup_close"}));
    Frames(10);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    runtime.Step();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(FtueMessageTest, TheSecondMessageUsesTheSecondPairOfTimelines) {
    auto push = Push(false);
    runtime.Step();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_firstMessage->activeSelf());
    EXPECT_TRUE(screen->_secondMessage->activeSelf());

    // 0.6 s in: past the first intro, still inside the second's 0.75 s.
    platform::Input::Script().Wait(35).Tap({5, 5});
    Frames(50);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    platform::Input::Script().TapKey(platform::KeyCode::Escape);
    // Twenty-five frames are about 0.42 s: the first message's 0.25 s outro would be over, the
    // second's 0.5 s is not. Ten more reach 0.58 s.
    Frames(25);
    EXPECT_EQ(push.Status(), TaskStatus::Pending) << "the 0.5 s outro plays";
    Frames(10);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
}

TEST_F(FtueMessageTest, CancellationLeavesTheScreenToTheScreenSystem) {
    auto push = Push(true);
    Frames(5);
    // Cancelled during the intro, the state ends without removing its screen.
    manager->Dispose();
    Frames(2);
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    EXPECT_NE(Screen(), nullptr);
}

}  // namespace quorvex::tests::GameStateFtueMessageTest

/*
 * Drives the heartbeat warning state frame by frame through the fixture's state manager and checks
 * what reaches the sound, haptic and music recorders. Each test keeps the task returned by the
 * push: it stays pending while the warning runs and succeeds when the warning ends, through the
 * healthBackUp token or through a click published on the broker. Both ends go through the same
 * release check, so a change to the clean-up shows in both tests. The last test pushes a second
 * state on top and watches the overlay's director pause and resume.
 */
#include "Level/Screens/States/GameStateHeartbeatWarning.h"

#include <gtest/gtest.h>

#include "Level/Screens/QuorvexHeartbeatWarningScreen.h"
#include "Level/Screens/States/GameStateFtueMessage.h"
#include "OverlayFixture.h"
#include "platform/input/Input.h"

using namespace quorvex;
namespace quorvex::tests::GameStateHeartbeatWarningTest {

using platform::TaskStatus;
using Haptic = HapticFeedbackData::ActionsUsingHaptic;

namespace {

struct HeartbeatWarningTest : overlayfixtures::OverlayFixture {
    platform::CancellationTokenSource healthBackUp;

    platform::Task<> Push() {
        return manager->EnqueuePushState<GameStateHeartbeatWarning, GameStateHeartbeatWarning::Context>(
            {screens, true}, healthBackUp.Token());
    }
    QuorvexHeartbeatWarningScreen* Screen() {
        return static_cast<QuorvexHeartbeatWarningScreen*>(screens->GetScreen<QuorvexHeartbeatWarningScreen>());
    }
    size_t Beats() const { return std::count(sounds->played.begin(), sounds->played.end(), "player_heartbeat"); }
    void Tap(const char* button) { clicks->Publish(ButtonClickedMessage{"AnyScreen", button}); }
    // Expects exactly two mode requests, the one made on opening and the release, so it suits a
    // test that has opened and ended a single warning. The 200 frames are over three seconds at 60
    // frames a second, long enough for two further beats of 1.5 seconds to show up if the rhythm
    // still ran.
    void ExpectReleased() {
        ASSERT_EQ(heartbeatMode->requests.size(), 2u);
        EXPECT_FALSE(heartbeatMode->requests[1].enabled);
        EXPECT_FLOAT_EQ(heartbeatMode->requests[1].volumeMultiplier, 1.0f);
        EXPECT_FLOAT_EQ(heartbeatMode->requests[1].fadeDuration, 0.5f);
        EXPECT_EQ(Screen(), nullptr);
        const size_t beats = Beats();
        Frames(200);
        EXPECT_EQ(Beats(), beats) << "no heartbeat after the warning";
    }
};

}  // namespace

TEST_F(HeartbeatWarningTest, BeatsAtOnceThenEveryOneAndAHalfGameSecondsWithTheMusicDucked) {
    auto push = Push();
    runtime.Step();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Beats(), 1u);
    EXPECT_EQ(haptics->actions, std::vector<Haptic>{Haptic::PlayerHeartbeat});
    ASSERT_EQ(heartbeatMode->requests.size(), 1u);
    EXPECT_TRUE(heartbeatMode->requests[0].enabled);
    EXPECT_FLOAT_EQ(heartbeatMode->requests[0].volumeMultiplier, 0.08f);
    EXPECT_FLOAT_EQ(heartbeatMode->requests[0].fadeDuration, 0.0f);
    EXPECT_EQ(screen->_playableDirector->extrapolationMode, platform::DirectorWrapMode::Loop);
    EXPECT_TRUE(screen->_playableDirector->IsPlaying());

    // At 60 frames a second a beat is due every 90 frames. The opening step and these 88 make 89,
    // just short of it; the next three carry the count past it.
    Frames(88);
    EXPECT_EQ(Beats(), 1u);
    Frames(3);
    EXPECT_EQ(Beats(), 2u);
    EXPECT_EQ(haptics->actions.size(), 2u);

    // The rhythm is game time: a paused game holds the next beat back.
    runtime.SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(Beats(), 2u);
    runtime.SetTimeScale(1);
    Frames(91);
    EXPECT_EQ(Beats(), 3u);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

TEST_F(HeartbeatWarningTest, HealthBackUpRestoresTheMusicAndRemovesTheOverlayAtOnce) {
    auto push = Push();
    Frames(30);
    healthBackUp.Cancel();
    Frames(2);
    // Cancelling the token counts as a normal end here: the push succeeds instead of reporting a
    // cancellation.
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    ExpectReleased();
}

TEST_F(HeartbeatWarningTest, OnlyThePauseButtonEndsTheWarningAndItReleasesLikeTheCancellation) {
    auto push = Push();
    Frames(5);
    Tap("BackButton");
    Tap("MetaPlayButton");
    Frames(5);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_NE(Screen(), nullptr);

    Tap("QuorvexPauseButton");
    Frames(2);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    ExpectReleased();
}

TEST_F(HeartbeatWarningTest, AStatePushedOverItPausesThePulseUntilItEnds) {
    auto push = Push();
    Frames(3);
    auto* director = Screen()->_playableDirector.Get();
    auto cover = manager->EnqueuePushState<GameStateFtueMessage, GameStateFtueMessage::Context>({screens, true}, {});
    Frames(3);
    EXPECT_EQ(director->state(), platform::PlayState::Paused);
    const size_t beats = Beats();
    // 95 frames exceed the 90-frame beat interval, so at least one beat must fall in them although
    // the director is paused.
    Frames(95);
    EXPECT_GT(Beats(), beats) << "the heartbeat keeps its own rhythm while covered";

    platform::Input::Script().Tap({5, 5});  // the first-time message closes on a tap anywhere
    Frames(60);
    ASSERT_EQ(cover.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(director->state(), platform::PlayState::Playing);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
}

}  // namespace quorvex::tests::GameStateHeartbeatWarningTest

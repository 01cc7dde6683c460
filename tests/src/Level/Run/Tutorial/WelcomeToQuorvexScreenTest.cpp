/*
 * Tests the welcome screen on its own, without the tutorial system: its visibility through show
 * and hide, the sounds it requests, and the hint animations it plays. The window's show and hide
 * run on one director and the hints on another, on a child object. Tests start an action, step the
 * runtime to just before and just after its expected end, and compare the task status, so the
 * timeline lengths set in the fixture decide the waits.
 */
#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::WelcomeToQuorvexScreenTest {

using platform::TaskStatus;

namespace {

// A welcome screen with a 0.3 s show, a 0.2 s hide, a 1 s hint and its two panels.
struct WelcomeScreenTest : ::testing::Test {
    // Declared first, so it exists before the initialisers below create scene objects and is
    // destroyed after the other members.
    platform::Runtime runtime;
    std::shared_ptr<fakes::Handler<PlaySoundRequest, PlaySoundResponse>> sounds =
        std::make_shared<fakes::Handler<PlaySoundRequest, PlaySoundResponse>>();
    std::shared_ptr<platform::TimelineAsset> show = std::make_shared<platform::TimelineAsset>("Show", 0.3);
    std::shared_ptr<platform::TimelineAsset> hide = std::make_shared<platform::TimelineAsset>("Hide", 0.2);
    std::shared_ptr<platform::TimelineAsset> killAll = std::make_shared<platform::TimelineAsset>("KillAll", 1.0);
    std::shared_ptr<platform::TimelineAsset> moveTo = std::make_shared<platform::TimelineAsset>("MoveTo", 0.5);
    platform::GameObject* object = platform::GameObject::Create("WelcomeToQuorvexScreen");
    platform::GameObject* panel = platform::GameObject::Create("Welcome");
    platform::GameObject* dark = platform::GameObject::Create("Dark");
    WelcomeToQuorvexScreen* screen = nullptr;

    void SetUp() override {
        screen = object->AddComponent<WelcomeToQuorvexScreen>();
        auto* animator = object->AddComponent<WindowAnimator>();
        animator->_director = object->AddComponent<platform::PlayableDirector>();
        animator->_showTimeline = show.get();
        animator->_hideTimeline = hide.get();
        screen->_windowAnimator = animator;
        auto* hints = platform::GameObject::Create("Hints");
        hints->transform()->SetParent(object->transform(), false);
        // A director of its own lets a hint play without replacing the timeline of the window
        // animation.
        screen->_playableDirector = hints->AddComponent<platform::PlayableDirector>();
        screen->_killAllEnemiesAnimation = killAll.get();
        screen->_moveToCollectAnimation = moveTo.get();
        panel->transform()->SetParent(object->transform(), false);
        dark->transform()->SetParent(object->transform(), false);
        screen->_welcomeTutorialGameObject = panel;
        screen->_darkBackgroundGameObject = dark;
        // The sound handler is the one service supplied, as the tests read back its requests.
        screen->Inject(nullptr, nullptr, sounds, nullptr, nullptr, nullptr, nullptr);
    }
    void StepFor(double seconds) {
        // Advances in frames of 1/60 s. Rounding may add a frame at the end, so the tests keep
        // their checks well clear of the exact end of a timeline.
        for (double t = 0; t < seconds; t += 1.0 / 60) runtime.Step(1.0 / 60);
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> ids;
        for (const auto& request : sounds->requests) ids.push_back(request.id);
        return ids;
    }
};

}  // namespace

TEST_F(WelcomeScreenTest, ItIsHiddenFromCreationAndOnlyShowAndHideChangeThat) {
    // Adding the component is enough to hide the object; neither a show nor a frame has run yet.
    EXPECT_FALSE(object->activeSelf());
    runtime.Step();
    EXPECT_FALSE(object->activeSelf());

    auto shown = screen->Show({});
    // Show takes effect within the call: the object is active and the sound requested before a
    // frame runs. Only the task waits for the 0.3 s animation.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_popup_open"});
    StepFor(0.4);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);

    auto hidden = screen->Hide({});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_popup_open", "ui_popup_close"}));
    runtime.Step(1.0 / 60);
    EXPECT_TRUE(object->activeSelf()) << "visible while the hide animation plays";
    StepFor(0.3);
    EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(object->activeSelf());

    // A cancelled hide leaves the screen up; HideImmediate takes it down at once.
    (void)screen->Show({});
    StepFor(0.4);
    platform::CancellationTokenSource cancel;
    auto cancelled = screen->Hide(cancel.Token());
    // Cancelled before a frame runs, so the 0.2 s hide cannot have finished by itself.
    cancel.Cancel();
    StepFor(0.1);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(object->activeSelf());
    screen->HideImmediate();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(WelcomeScreenTest, TheHintLoopsOnGameTimeUntilStoppedAndLeavesOnlyItsArea) {
    // Turns off the welcome panel and the dark background, while the screen object can still be
    // shown for the hint alone.
    screen->HideWelcomeTutorial();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(dark->activeSelf());
    (void)screen->Show({});
    screen->StartKillAllEnemiesAnimation();
    auto* director = screen->_playableDirector.Get();
    EXPECT_EQ(director->playableAsset(), killAll.get());
    EXPECT_EQ(director->timeUpdateMode, platform::DirectorUpdateMode::GameTime);
    // The timeline lasts 1 s, so after 2.5 s it would have stopped long ago if it did not loop.
    StepFor(2.5);
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(director)) << "looped past its 1 s end";

    // With the time scale at 0 the frames still run, but the hint must stand still, since it
    // follows game time.
    runtime.SetTimeScale(0);
    const double held = director->time();
    StepFor(0.5);
    EXPECT_DOUBLE_EQ(director->time(), held);
    runtime.SetTimeScale(1);

    screen->StopPlayableDirector();
    // Stopping also resets the wrap mode, so the looping does not remain set on the director.
    EXPECT_EQ(director->extrapolationMode, platform::DirectorWrapMode::None);
    EXPECT_FALSE(platform::PlayableDirector::IsPlaying(director));
}

TEST_F(WelcomeScreenTest, TheOneShotHintsEndWithTheirTimelineTheKillHintTwoSecondsLater) {
    (void)screen->Show({});
    auto move = screen->PlayMoveToCollectAnimation({});
    // The timeline lasts 0.5 s: the task is pending after 0.4 s and done after about 0.6 s.
    StepFor(0.4);
    EXPECT_EQ(move.Status(), TaskStatus::Pending);
    StepFor(0.2);
    EXPECT_EQ(move.Status(), TaskStatus::Succeeded);

    auto kill = screen->PlayKillAllEnemiesAnimation({});
    // The 1 s timeline plus 2 s of waiting ends at 3 s, so the task is still pending at 2.9 s and
    // done by about 3.1 s.
    StepFor(2.9);
    EXPECT_EQ(kill.Status(), TaskStatus::Pending);
    StepFor(0.2);
    EXPECT_EQ(kill.Status(), TaskStatus::Succeeded);
}

}  // namespace quorvex::tests::WelcomeToQuorvexScreenTest

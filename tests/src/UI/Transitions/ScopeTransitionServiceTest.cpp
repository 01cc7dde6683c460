/*
 * Tests the scope transition service directly, with screens and timelines made in code so that
 * each duration is known. Requests go in through Invoke; the returned task is then checked for
 * completion or cancellation while the runtime is stepped by hand. Screens are cloned from
 * templates under the overlay canvas, so its child count tells how many were made. The last test
 * covers the timer requests, which depend on a replaceable clock and on published focus messages
 * instead of on runtime steps.
 */
#include "UI/Transitions/ScopeTransitionService.h"

#include <memory>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "src/UI/Tooltips/TooltipTestScene.h"

using namespace quorvex;
namespace quorvex::tests::ScopeTransitionServiceTest {

using platform::TaskStatus;

namespace {

// Black screen: show 0.3 s, idle 1 s looped, hide 0.2 s. Fade: show 0.4 s, hide 0.4 s.
struct TransitionTest : ::testing::Test {
    // Declared first, so it exists before the scene objects below are created and is destroyed
    // after them.
    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();
    std::shared_ptr<platform::Broker<AppLifetimeEventMessage>> lifetime =
        std::make_shared<platform::Broker<AppLifetimeEventMessage>>();
    // The fixture owns the configuration and the service gets a raw pointer to it. A test can
    // therefore change the templates later, but the object must outlive each service built on it.
    std::shared_ptr<ScopeTransitionScreenConfiguration> config = std::make_shared<ScopeTransitionScreenConfiguration>();
    // The screens hold plain pointers to these timelines, so the fixture has to keep them alive
    // for the whole test.
    std::shared_ptr<platform::TimelineAsset> blackShow = std::make_shared<platform::TimelineAsset>("BlackShow", 0.3);
    std::shared_ptr<platform::TimelineAsset> blackIdle = std::make_shared<platform::TimelineAsset>("BlackIdle", 1.0);
    std::shared_ptr<platform::TimelineAsset> blackHide = std::make_shared<platform::TimelineAsset>("BlackHide", 0.2);
    std::shared_ptr<platform::TimelineAsset> fadeShow = std::make_shared<platform::TimelineAsset>("FadeShow", 0.4);
    std::shared_ptr<platform::TimelineAsset> fadeHide = std::make_shared<platform::TimelineAsset>("FadeHide", 0.4);
    // The templates are detached, so they are not children of the overlay and do not count in the
    // tests' child counts.
    std::shared_ptr<platform::GameObject> blackTemplate = platform::GameObject::CreateDetached("BlackTransition");
    std::shared_ptr<platform::GameObject> fadeTemplate = platform::GameObject::CreateDetached("FtueFade");
    std::unique_ptr<ScopeTransitionService> service;

    void SetUp() override {
        auto* black = blackTemplate->AddComponent<BlackTransitionScreen>();
        black->_timelinePlayer = blackTemplate->AddComponent<platform::PlayableDirector>();
        black->_showAnimation = blackShow.get();
        black->_idleAnimation = blackIdle.get();
        black->_hideAnimation = blackHide.get();
        auto* fade = fadeTemplate->AddComponent<FadeTransitionScreen>();
        fade->_timelinePlayer = fadeTemplate->AddComponent<platform::PlayableDirector>();
        fade->_showAnimation = fadeShow.get();
        fade->_hideAnimation = fadeHide.get();
        config->blackTransitionScreen = black;
        config->ftueFadeTransitionScreen = fade;
        service = std::make_unique<ScopeTransitionService>(config.get(), root, nullptr, lifetime);
    }

    // The kind defaults to the black screen, so a call with only an action is about that screen.
    platform::Task<> Send(TransitionAction action, TransitionType type = TransitionType::BlackScreen) {
        return service->Invoke(TransitionScreenRequest{action, type}).transitionTask;
    }
    // Null when there is no active screen or when the active one is of another kind.
    BlackTransitionScreen* Black() const { return dynamic_cast<BlackTransitionScreen*>(service->activeScreen()); }
    // Does not check for null, so it may be called only while the black screen is the active one.
    platform::PlayableDirector* Player() const { return Black()->_timelinePlayer.Get(); }
    void StepFor(double seconds, double dt = 0.05) {
        // The margin keeps rounding in the sum from adding a step: 0.25 seconds is five steps of
        // 0.05.
        for (double at = 0; at < seconds - 1e-9; at += dt) runtime.Step(dt);
    }
};

}  // namespace

TEST_F(TransitionTest, HideBeforeAnyShowEndsAtOnceAndCreatesNothing) {
    EXPECT_TRUE(Send(TransitionAction::Hide).IsCompleted());
    EXPECT_EQ(root->overlay->childCount(), 0);
}

TEST_F(TransitionTest, TheBlackScreenShowsThenLoopsItsIdleUntilHiddenAndIsReused) {
    auto shown = Send(TransitionAction::Show);
    ASSERT_NE(Black(), nullptr);
    EXPECT_EQ(Black()->gameObject()->name, "BlackTransition");
    EXPECT_EQ(Black()->gameObject()->parent(), root->overlay->gameObject());
    EXPECT_TRUE(Black()->gameObject()->activeSelf());
    EXPECT_EQ(Player()->playableAsset(), blackShow.get());
    // At 0.25 seconds the 0.3 second show is still running; the next 0.1 takes it to 0.35 and past
    // its end.
    StepFor(0.25);
    EXPECT_FALSE(shown.IsCompleted());
    StepFor(0.1);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
    // One more step is allowed between the end of the show task and the check that the idle has
    // taken over.
    runtime.Step();
    EXPECT_EQ(Black()->state(), BlackScreenState::Idle);
    EXPECT_EQ(Player()->playableAsset(), blackIdle.get());
    // Two and a half lengths of the 1 second idle, enough to prove that it repeats instead of
    // ending after one pass.
    StepFor(2.5);
    EXPECT_EQ(Player()->playableAsset(), blackIdle.get()) << "still looping";

    auto hidden = Send(TransitionAction::Hide);
    EXPECT_EQ(Player()->playableAsset(), blackHide.get());
    StepFor(0.25);
    EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(Black()->gameObject()->activeSelf());

    // The hidden screen is still the active one. Showing it again must return the same object and
    // leave a single child under the overlay.
    BlackTransitionScreen* first = Black();
    Send(TransitionAction::Show);
    EXPECT_EQ(Black(), first);
    EXPECT_EQ(root->overlay->childCount(), 1);
}

TEST_F(TransitionTest, AHideDuringTheShowAnimationEndsTheShowWithTheHideAndNeverLoops) {
    auto shown = Send(TransitionAction::Show);
    // Stops a third of the way into the 0.3 second show, so the hide really interrupts it.
    StepFor(0.1);
    auto hidden = Send(TransitionAction::Hide);
    StepFor(0.1);
    EXPECT_FALSE(shown.IsCompleted()) << "the hide animation replaced the show one";
    // The hide has now run for 0.25 seconds, past its 0.2. Both tasks end here, because the
    // interrupted show waits for the timeline that replaced its own.
    StepFor(0.15);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(hidden.IsCompleted());
    // Leaves ample time for a wrongly started idle to appear; the state must still be Hide.
    StepFor(1.0);
    EXPECT_EQ(Black()->state(), BlackScreenState::Hide);
    EXPECT_FALSE(Black()->gameObject()->activeSelf());
}

TEST_F(TransitionTest, TheFadeKindIsASecondScreenAndFallsBackToBlackWithoutItsTemplate) {
    Send(TransitionAction::Show);
    auto fade = Send(TransitionAction::Show, TransitionType::FtueFade);
    auto* screen = dynamic_cast<FadeTransitionScreen*>(service->activeScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name, "FtueFade");
    EXPECT_EQ(root->overlay->childCount(), 2);
    // The black screen was made first and has index 0, so the fade screen added after it comes
    // later in the overlay's order.
    EXPECT_EQ(screen->transform()->GetSiblingIndex(), 1) << "drawn in front";
    StepFor(0.5);
    EXPECT_TRUE(fade.IsCompleted());
    auto hidden = Send(TransitionAction::Hide, TransitionType::FtueFade);
    StepFor(0.5);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    config->ftueFadeTransitionScreen = nullptr;
    // The overlay keeps the two screens of the first service. Two fade shows on the new service
    // each add a black one, which makes the four children expected below.
    service = std::make_unique<ScopeTransitionService>(config.get(), root, nullptr, lifetime);
    Send(TransitionAction::Show, TransitionType::FtueFade);
    Send(TransitionAction::Show, TransitionType::FtueFade);
    EXPECT_EQ(root->overlay->childCount(), 4) << "a black screen is no fade screen: every such show makes one";
    EXPECT_EQ(service->activeScreen()->sceneObject()->name, "BlackTransition");
}

TEST_F(TransitionTest, BadActionsAndMissingTemplatesFail) {
    // An undefined action must be refused before a screen is made, which the empty overlay
    // confirms.
    EXPECT_THROW(Send(static_cast<TransitionAction>(7)), platform::InvalidEnumArgumentException);
    EXPECT_EQ(root->overlay->childCount(), 0);
    // The service already exists at this point, so the test also shows that it looks at the
    // templates when a show is requested and not only when it is built.
    config->blackTransitionScreen = nullptr;
    config->ftueFadeTransitionScreen = nullptr;
    try {
        Send(TransitionAction::Show);
        FAIL() << "no error";
    } catch (const platform::MissingReferenceException& error) {
        EXPECT_STREQ(error.what(), "[ScopeTransitionService] : Could not add Transition Screen, missing reference");
    }
    EXPECT_TRUE(log.Contains("[ScopeTransitionService] : Could not add Transition Screen, missing reference"));
}

TEST_F(TransitionTest, DisposeOrDestroyingTheScreenCancelsTheRunningAnimation) {
    auto shown = Send(TransitionAction::Show);
    runtime.Step();
    service->Dispose();
    // The step after Dispose gives the running task the chance to notice the cancellation before
    // its status is read.
    runtime.Step();
    EXPECT_EQ(shown.Status(), TaskStatus::Canceled);

    // The first service has been disposed, so the second half needs a new one to start an
    // animation.
    service = std::make_unique<ScopeTransitionService>(config.get(), root, nullptr, lifetime);
    auto again = Send(TransitionAction::Show);
    platform::Object::DestroyNow(service->activeScreen()->sceneObject());
    runtime.Step();
    EXPECT_EQ(again.Status(), TaskStatus::Canceled);
}

TEST_F(TransitionTest, TheTimerTellsWhetherFocusCameBackInBetween) {
    auto clock = std::make_shared<platform::FakeClock>();
    // Installed after SetUp has built the service, so the service has to ask for the current clock
    // at each request instead of keeping one from its construction.
    platform::Clock::Override installed(clock);
    EXPECT_FALSE(service->Invoke(TransitionTimerRequest{TransitionTimerAction::Stop}).valid);
    // Focus gained before Begin must not count as an interruption of the measurement that starts
    // next.
    lifetime->Publish({AppLifetimeEvent::GainedFocus});

    auto begun = service->Invoke(TransitionTimerRequest{TransitionTimerAction::Begin});
    EXPECT_TRUE(begun.valid);
    clock->Advance(platform::TimeSpan::FromSeconds(3));
    // Losing focus alone does not mark the measurement as interrupted; only a GainedFocus between
    // Begin and Stop does.
    lifetime->Publish({AppLifetimeEvent::LostFocus});
    auto quiet = service->Invoke(TransitionTimerRequest{TransitionTimerAction::Stop});
    EXPECT_TRUE(quiet.valid);
    EXPECT_FALSE(quiet.interrupted);
    EXPECT_EQ(quiet.elapsed, platform::TimeSpan::FromSeconds(3));

    service->Invoke(TransitionTimerRequest{TransitionTimerAction::Begin});
    clock->Advance(platform::TimeSpan::FromSeconds(2));
    lifetime->Publish({AppLifetimeEvent::GainedFocus});
    // The return of focus neither stops nor restarts the timer: 2 seconds before it and 1 after
    // still give 3.
    clock->Advance(platform::TimeSpan::FromSeconds(1));
    auto interrupted = service->Invoke(TransitionTimerRequest{TransitionTimerAction::Stop});
    EXPECT_TRUE(interrupted.interrupted);
    EXPECT_EQ(interrupted.elapsed, platform::TimeSpan::FromSeconds(3));
    // The Stop above used up the running measurement, so another one without a new Begin is not
    // valid.
    EXPECT_FALSE(service->Invoke(TransitionTimerRequest{TransitionTimerAction::Stop}).valid);
}

}  // namespace quorvex::tests::ScopeTransitionServiceTest

/*
 * Runs TutorialSystemBase against fake handlers that record their requests, and checks what it
 * asks for, when it counts as playing and how its waits end. The answers set in SetUp keep each
 * accepted show pending until its token is cancelled, which lets a test inspect the state in the
 * middle of a step. Hide methods handed out with the responses bump counters, so a test can tell
 * how often the system really called them. A test builds the system with Make once the fixture
 * state is as wanted, and time passes only through the runtime's steps.
 */
#include "Game/Tutorial/TutorialSystemBase.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "platform/Exceptions.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::TutorialSystemBaseTest {

using platform::TaskStatus;

namespace {

// Tooltips of a context already open are refused; every show lasts until its token ends or the
// test lets it go; hides are counted.
struct TutorialBaseTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::Handler<ShowTooltipRequest, ShowTooltipResponse>> tooltips =
        std::make_shared<fakes::Handler<ShowTooltipRequest, ShowTooltipResponse>>();
    std::shared_ptr<fakes::Handler<ShowPointerHintRequest, ShowPointerHintResponse>> hints =
        std::make_shared<fakes::Handler<ShowPointerHintRequest, ShowPointerHintResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> localization =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<fakes::Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>> getCompleted =
        std::make_shared<fakes::Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
    std::shared_ptr<fakes::Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>> setCompleted =
        std::make_shared<fakes::Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
    std::shared_ptr<fakes::Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>> feature =
        std::make_shared<fakes::Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>>();
    std::shared_ptr<fakes::Handler<GetScreenLocatorRequest, GetScreenLocatorResponse>> locators =
        std::make_shared<fakes::Handler<GetScreenLocatorRequest, GetScreenLocatorResponse>>();
    std::shared_ptr<fakes::Handler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>> overlays =
        std::make_shared<fakes::Handler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>>();
    std::shared_ptr<platform::Broker<GlomiteTierCompletedMessage>> tiers =
        std::make_shared<platform::Broker<GlomiteTierCompletedMessage>>();
    // Make passes the raw pointer, so the fixture must keep the configuration alive longer than
    // the system. The tutorials are locals of the tests and go first.
    std::shared_ptr<TutorialConfiguration> config = std::make_shared<TutorialConfiguration>();
    platform::GameObject* target = platform::GameObject::Create("Joystick");
    // Stands in for the player state: the set handler writes it and the get handler reads it, so
    // completion makes a full round trip.
    std::set<TutorialType> completed;
    // Contexts now showing, by enum name. An entry is added on an accepted show and erased by that
    // show's hide method.
    std::set<std::string> openTooltips;
    int tooltipHides = 0;
    int pointerHides = 0;
    int overlayHides = 0;
    // Read whenever the feature handler is asked, so it has to be set before Make to have an
    // effect.
    bool enabled = true;

    void SetUp() override {
        ChatBubbleDataEntry welcome{"tutorial_welcome", {0.5f, 0}, {}};
        welcome.tooltipViewInfo.enableTapToContinue = true;
        // The dictionary is built from two parallel lists, keys then values. TutorialMetaGoodLuck
        // is left out, and a test relies on its lookup failing.
        config->tutorialLocalData.chatBubbleDataDict = {
            {TutorialTooltipType::TutorialWelcomeToQuorvex, TutorialTooltipType::TutorialQuorvexMovement},
            {welcome, ChatBubbleDataEntry{"tutorial_move", {}, {}}}};
        // The prefix proves that a text went through the handler: tutorial_welcome comes back as
        // text:tutorial_welcome, while a raw key would lack it.
        localization->answer = [](const LocalizedStringRequest& r) { return LocalizedStringResponse{"text:" + r.key}; };
        getCompleted->answer = [this](const GetIsTutorialCompletedRequest& r) {
            return GetIsTutorialCompletedResponse{completed.count(r.tutorialType) != 0};
        };
        setCompleted->answer = [this](const SetIsTutorialCompletedRequest& r) {
            completed.insert(r.tutorialType);
            return SetIsTutorialCompletedResponse{};
        };
        feature->answer = [this](const GetIsTutorialFeatureEnabledRequest&) {
            return GetIsTutorialFeatureEnabledResponse{enabled};
        };
        locators->answer = [this](const GetScreenLocatorRequest&) {
            return GetScreenLocatorResponse{target->transform(), true};
        };
        tooltips->answer = [this](const ShowTooltipRequest& r) {
            const std::string key = ToString(std::any_cast<TutorialTooltipType>(r.tooltipContext));
            // insert reports false for a context already open. The refusal is a default response,
            // which carries no hide method.
            if (!openTooltips.insert(key).second) return ShowTooltipResponse{};
            ShowTooltipResponse response;
            // The key is captured by value, as the method outlives this answer. Erasing it lets
            // the same context be shown again.
            response.hideBubbleMethod = [this, key] {
                openTooltips.erase(key);
                ++tooltipHides;
                return platform::Task<>::Completed();
            };
            // Never stays pending until the token is cancelled, so the appearance can end only
            // through cancellation.
            response.appearTask = platform::Never(r.externalCancellationToken).ToTask();
            return response;
        };
        hints->answer = [this](const ShowPointerHintRequest& r) {
            ShowPointerHintResponse response;
            response.showTask = platform::Never(r.externalCancellationToken).ToTask();
            response.hidePointerHintMethod = [this] {
                ++pointerHides;
                return platform::Task<>::Completed();
            };
            return response;
        };
        overlays->answer = [this](const ShowFocusOverlayRequest& r) {
            // The overlay's hide is a plain action, unlike the tooltip and pointer hides, which
            // return a task.
            return ShowFocusOverlayResponse{[this] { ++overlayHides; },
                                            platform::Never(r.externalCancellation).ToTask()};
        };
    }

    // The system asks for the feature flag while it is being constructed, so later changes to
    // enabled don't reach it.
    std::unique_ptr<TutorialSystemBase> Make() {
        return std::make_unique<TutorialSystemBase>(tooltips, hints, localization, getCompleted, setCompleted, feature,
                                                    config.get(), locators, tiers, overlays);
    }
    void StepFor(double seconds, double dt = 0.05) {
        // The tolerance absorbs rounding in the running sum. Ten additions of 0.05 can land just
        // short of 0.5, and without it StepFor(0.5) would run an eleventh step.
        for (double at = 0; at < seconds - 1e-9; at += dt) runtime.Step(dt);
    }
};

}  // namespace

TEST_F(TutorialBaseTest, ABubbleIsAskedForAtItsLocatorWithTheTutorialSettings) {
    auto tutorial = Make();
    // The request is sent inside the call, before any step, so it can be checked right away.
    auto appear = tutorial->ShowTooltipLocalized(TutorialTooltipType::TutorialWelcomeToQuorvex, {});
    ASSERT_EQ(tooltips->requests.size(), 1u);
    const ShowTooltipRequest& request = tooltips->requests[0];
    EXPECT_EQ(std::any_cast<TutorialTooltipType>(request.tooltipContext), TutorialTooltipType::TutorialWelcomeToQuorvex);
    EXPECT_EQ(std::any_cast<TutorialTooltipType>(locators->requests.at(0).tooltipContext),
              TutorialTooltipType::TutorialWelcomeToQuorvex);
    EXPECT_EQ(dynamic_cast<const TooltipTextOnlyRequestData&>(*request.requestData).localizedText,
              "text:tutorial_welcome");
    // No fallback key is sent, so the localization handler alone decides what a missing text looks
    // like.
    EXPECT_FALSE(localization->requests.at(0).fallbackKey.has_value());
    EXPECT_EQ(request.locator.Get(), target->transform());
    EXPECT_TRUE(request.targetPositionInCanvas);
    EXPECT_TRUE(request.useScreenRootCanvas);
    EXPECT_TRUE(request.tooltipViewInfo.enableTapToContinue);
    EXPECT_FLOAT_EQ(request.tooltipPositionalParams.pivotX, 0.5f);
    EXPECT_FALSE(request.shouldAutoClose);
    EXPECT_FALSE(request.keepOnTopWhenHiding);
    EXPECT_FALSE(request.shouldCloseOnAnyButton);
    EXPECT_EQ(request.layer, 0);
    // The returned task follows the response's appearTask, which this fixture leaves pending.
    EXPECT_FALSE(appear.IsCompleted()) << "waits for the appearance";
    EXPECT_TRUE(tutorial->IsTutorialPlaying());

    // The same bubble again is refused: no second hide, still recorded as shown.
    EXPECT_TRUE(tutorial->ShowTooltipLocalized(TutorialTooltipType::TutorialWelcomeToQuorvex, {}).IsCompleted());
    // The hide method kept from the first show must survive the refused one. Had the empty
    // response replaced it, the count would stay at 0 and the bubble would remain open.
    EXPECT_TRUE(tutorial->HideAllTutorialTooltips().IsCompleted());
    EXPECT_EQ(tooltipHides, 1);
    EXPECT_EQ(tutorial->shownTooltipType(), TutorialTooltipType::None);
    EXPECT_FALSE(tutorial->IsTutorialPlaying());
    // With nothing shown any more, hiding again completes at once and calls no hide method.
    EXPECT_TRUE(tutorial->HideAllTutorialTooltips().IsCompleted());
    EXPECT_EQ(tooltipHides, 1);
    // A type without an entry throws out of the call itself, not through the returned task.
    EXPECT_THROW(tutorial->ShowTooltipLocalized(TutorialTooltipType::TutorialMetaGoodLuck, {}),
                 platform::KeyNotFoundException);
}

TEST_F(TutorialBaseTest, TheFeatureFlagIsReadOnceAndOffMeansNothingPlays) {
    enabled = false;
    auto tutorial = Make();
    // Turned back on after construction to show that the value read in Make is kept.
    enabled = true;
    tutorial->ShowTooltipLocalized(TutorialTooltipType::TutorialQuorvexMovement, {});
    tutorial->ShowPointerHint(target->transform(), false, PointerHintType::TutorialOpenStoreMenu, ReminderHintType::None, {});
    EXPECT_FALSE(tutorial->IsTutorialEnabled());
    EXPECT_FALSE(tutorial->IsTutorialPlaying());
    // Two shows and two queries later, the handler has still been asked just once.
    EXPECT_EQ(feature->requests.size(), 1u);
}

TEST_F(TutorialBaseTest, CompletionGoesThroughThePlayerStateAndMissingHandlersFailClearly) {
    auto tutorial = Make();
    EXPECT_FALSE(tutorial->IsTutorialCompleted(TutorialType::WelcomeToQuorvex));
    tutorial->SetTutorialAsCompleted(TutorialType::WelcomeToQuorvex);
    EXPECT_TRUE(tutorial->IsTutorialCompleted(TutorialType::WelcomeToQuorvex));

    // Apart from the configuration each dependency is null. Construction must still succeed, and a
    // missing feature handler counts as disabled.
    TutorialSystemBase bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, config.get(), nullptr, nullptr,
                            nullptr);
    EXPECT_FALSE(bare.IsTutorialEnabled());
    // Each call must throw from the call itself, even though the feature is off here, so the null
    // check comes before the enabled check can return early. Messages are compared whole,
    // including their uneven spacing.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { bare.IsTutorialCompleted(TutorialType::WelcomeToQuorvex); },
         "[TutorialSystemBase] _getTutorialCompletedHandler reference is missing!"},
        {[&] { bare.SetTutorialAsCompleted(TutorialType::WelcomeToQuorvex); },
         "[TutorialSystemBase] _setTutorialCompletedHandler reference is missing!"},
        {[&] { bare.ShowTooltipLocalized(TutorialTooltipType::TutorialWelcomeToQuorvex, {}); },
         "[TutorialSystemBase] : TooltipHandler reference is missing"},
        {[&] { bare.ShowPointerHint({}, false, PointerHintType::TutorialOpenStoreMenu, ReminderHintType::None, {}); },
         "[TutorialSystemBase] :  PointerHintHandler reference is missing"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error: " << message;
        } catch (const platform::NullReferenceException& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST_F(TutorialBaseTest, OnlyTheLastOfTwoDelayedHintsIsShownAndHidingCancelsAPendingOne) {
    auto tutorial = Make();
    auto first = tutorial->ShowPointerHintDelayed(target->transform(), false, PointerHintType::TutorialOpenStoreMenu,
                                                  ReminderHintType::None, 1.0f, {});
    StepFor(0.5);
    // Asking for a second delayed hint cancels the first one's wait and starts a new full second
    // at 0.5 s.
    auto second = tutorial->ShowPointerHintDelayed(target->transform(), true, PointerHintType::TutorialBuySilvercrate,
                                                   ReminderHintType::None, 1.0f, {});
    StepFor(0.3);
    EXPECT_EQ(first.Status(), TaskStatus::Canceled);
    // At 1.4 s in all, the first hint's delay would be over and the second has waited 0.9 s. The
    // empty list thus shows both that the first was dropped and that the second did not inherit
    // its start.
    StepFor(0.6);
    EXPECT_TRUE(hints->requests.empty()) << "the second waits its own full delay";
    // Now the second has waited 1.1 s, past its delay, and its request goes out.
    StepFor(0.2);
    ASSERT_EQ(hints->requests.size(), 1u);
    EXPECT_EQ(hints->requests[0].hintType, PointerHintType::TutorialBuySilvercrate);
    EXPECT_TRUE(hints->requests[0].isTargetPositionInCanvas);
    EXPECT_TRUE(tutorial->IsTutorialPlaying());

    auto third = tutorial->ShowPointerHintDelayed(target->transform(), false, PointerHintType::TutorialOpenStoreMenu,
                                                  ReminderHintType::None, 1.0f, {});
    EXPECT_EQ(pointerHides, 1) << "the shown hint goes while the next one waits";
    // This both cancels the third hint's wait and calls the kept hide method again. The count
    // reaches 2 although one hint was shown, so a hide method must tolerate repeated calls.
    tutorial->HidePointerHint();
    EXPECT_EQ(pointerHides, 2);
    // Longer than the third hint's delay, so a wait that was not cancelled would add a second
    // request.
    StepFor(1.5);
    EXPECT_EQ(third.Status(), TaskStatus::Canceled);
    EXPECT_EQ(hints->requests.size(), 1u);
    EXPECT_FALSE(tutorial->IsTutorialPlaying());
}

TEST_F(TutorialBaseTest, AReminderShowsTheEvolveFingerWithoutCountingAsATutorialStep) {
    auto tutorial = Make();
    // With both types None the system falls back to the evolve hint and treats it as a reminder,
    // which keeps IsTutorialPlaying false even while the hint is visible.
    tutorial->ShowPointerHint(target->transform(), false, PointerHintType::None, ReminderHintType::None, {});
    ASSERT_EQ(hints->requests.size(), 1u);
    EXPECT_EQ(hints->requests[0].hintType, PointerHintType::TutorialOpenEvolveMenu);
    EXPECT_TRUE(tutorial->isShowingReminderHint());
    EXPECT_FALSE(tutorial->IsTutorialPlaying());
    tutorial->ShowPointerHintWithoutParams({});
    EXPECT_TRUE(hints->requests[1].showWithoutParams);
    // A hint without parameters sends a request but records no hint type.
    EXPECT_EQ(tutorial->shownPointerHintType(), PointerHintType::None);
}

TEST_F(TutorialBaseTest, TheFocusOverlayIsHiddenThroughTheActionItsShowReturned) {
    auto tutorial = Make();
    auto* canvas = platform::GameObject::Create("Hud")->AddComponent<platform::Canvas>();
    tutorial->ShowFocusOverlay({{canvas, true}}, {});
    ASSERT_EQ(overlays->requests.size(), 1u);
    EXPECT_EQ(overlays->requests[0].objectsToFocus.at(0).first.Get(), canvas);
    tutorial->HideFocusOverlay();
    // The overlay's action is dropped once used, so the second call does nothing and the count
    // stays at 1.
    tutorial->HideFocusOverlay();
    EXPECT_EQ(overlayHides, 1);
}

TEST_F(TutorialBaseTest, DisposingEndsEveryWaitOfTheStepAndNothingShowsAfterwards) {
    // Four waits are opened: bubble, finger and overlay hang on their tokens, and the delayed hint
    // hangs on time. Dispose has to end all of them.
    auto tutorial = Make();
    auto bubble = tutorial->ShowTooltipLocalized(TutorialTooltipType::TutorialWelcomeToQuorvex, {});
    auto finger = tutorial->ShowPointerHint(target->transform(), false, PointerHintType::TutorialOpenStoreMenu,
                                            ReminderHintType::None, {});
    auto delayed = tutorial->ShowPointerHintDelayed(target->transform(), false, PointerHintType::TutorialBuySilvercrate,
                                                    ReminderHintType::None, 0.5f, {});
    auto overlay = tutorial->ShowFocusOverlay({}, {});
    // Counted before Dispose, so that the later comparison catches a delayed hint that still goes
    // out.
    const size_t shown = hints->requests.size();
    tutorial->Dispose();
    // Twice the delayed hint's 0.5 s, enough for a surviving timer to fire.
    StepFor(1.0);
    // The list holds addresses, so the tasks are checked in place and not copied.
    for (const auto* task : {&bubble, &finger, &delayed, &overlay}) EXPECT_EQ(task->Status(), TaskStatus::Canceled);
    EXPECT_EQ(hints->requests.size(), shown);
    // There is no check after this: publishing to the broker once the system is disposed must
    // simply not throw.
    tiers->Publish({3});
}

}  // namespace quorvex::tests::TutorialSystemBaseTest

/*
 * Tests the tutorial flow around two things: the welcome screen, which waits for a new touch, and
 * the tooltip bubbles, which block input while they are up. The fixture answers the system's
 * requests from its own fields, so a test sets the completed tutorials or the feature flag and
 * later reads what was marked, reported, hidden or disposed. Screens come from a factory that
 * builds a working welcome screen with short timelines, and time passes when the runtime is
 * stepped.
 */
#include "Level/Run/Tutorial/QuorvexTutorialSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"
#include "support/FakeScreenSystem.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexTutorialSystemTest {

using platform::TaskStatus;

namespace {

struct QuorvexTutorialTest : ::testing::Test {
    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<fakes::Handler<ShowTooltipRequest, ShowTooltipResponse>> tooltips =
        std::make_shared<fakes::Handler<ShowTooltipRequest, ShowTooltipResponse>>();
    std::shared_ptr<fakes::Handler<ShowPointerHintRequest, ShowPointerHintResponse>> hints =
        std::make_shared<fakes::Handler<ShowPointerHintRequest, ShowPointerHintResponse>>();
    std::shared_ptr<fakes::Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>> getCompleted =
        std::make_shared<fakes::Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>>();
    std::shared_ptr<fakes::Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>> setCompleted =
        std::make_shared<fakes::Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>>();
    std::shared_ptr<fakes::Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>> feature =
        std::make_shared<fakes::Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>>();
    std::shared_ptr<fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>> analytics =
        std::make_shared<fakes::Handler<GameAnalyticsRequest, GameAnalyticsResponse>>();
    // Makes the welcome screen (a 0.3 s show and a 0.2 s hide) unless told it has no template.
    std::shared_ptr<platform::TimelineAsset> show = std::make_shared<platform::TimelineAsset>("Show", 0.3);
    std::shared_ptr<platform::TimelineAsset> hide = std::make_shared<platform::TimelineAsset>("Hide", 0.2);
    bool hasTemplate = true;
    // Refers to the screen the factory made last and stays empty when none was made, which is how
    // a test tells that no screen was asked for or available.
    platform::ObjectRef<WelcomeToQuorvexScreen> created;
    std::shared_ptr<fakes::ScreenSystem> screens =
        std::make_shared<fakes::ScreenSystem>([this](const ScreenClass& screenClass) -> MenuScreen* {
            // Returning null here is how the fixture plays a screen that has no template; a
            // request for another screen class gets the same answer.
            if (!hasTemplate || screenClass.type != typeid(WelcomeToQuorvexScreen)) return nullptr;
            auto* object = platform::GameObject::Create("WelcomeToQuorvexScreen");
            auto* screen = object->AddComponent<WelcomeToQuorvexScreen>();
            auto* animator = object->AddComponent<WindowAnimator>();
            animator->_director = object->AddComponent<platform::PlayableDirector>();
            // The animator gets raw pointers, so the timelines are kept alive by the fixture's
            // shared pointers.
            animator->_showTimeline = show.get();
            animator->_hideTimeline = hide.get();
            screen->_windowAnimator = animator;
            created = screen;
            return screen;
        });
    std::shared_ptr<TutorialConfiguration> config = std::make_shared<TutorialConfiguration>();
    // Serves both completion handlers: a mark made by the system is inserted here and read back at
    // its next question. A test can also insert a type directly to start with it completed, which
    // leaves no trace in the recorded requests.
    std::set<TutorialType> completed;
    int tooltipHides = 0;
    int pointerHides = 0;
    bool enabled = true;

    void SetUp() override {
        // Pairs two lists by position, so the movement tooltip gets the one bubble entry. It is
        // the tooltip type the tests show.
        config->tutorialLocalData.chatBubbleDataDict = {{TutorialTooltipType::TutorialQuorvexMovement},
                                                        {ChatBubbleDataEntry{"tutorial_move", {}, {}}}};
        getCompleted->answer = [this](const GetIsTutorialCompletedRequest& r) {
            return GetIsTutorialCompletedResponse{completed.count(r.tutorialType) != 0};
        };
        setCompleted->answer = [this](const SetIsTutorialCompletedRequest& r) {
            completed.insert(r.tutorialType);
            return SetIsTutorialCompletedResponse{};
        };
        // Reads the flag at the moment of the question, so enabled must be set before the call
        // that asks.
        feature->answer = [this](const GetIsTutorialFeatureEnabledRequest&) {
            return GetIsTutorialFeatureEnabledResponse{enabled};
        };
        // The response carries the function that hides the bubble. Here it counts its calls and
        // finishes at once, so a test sees a hide without stepping; pointer hints work the same
        // way.
        tooltips->answer = [this](const ShowTooltipRequest&) {
            ShowTooltipResponse response;
            response.hideBubbleMethod = [this] {
                ++tooltipHides;
                return platform::Task<>::Completed();
            };
            return response;
        };
        hints->answer = [this](const ShowPointerHintRequest&) {
            ShowPointerHintResponse response;
            response.hidePointerHintMethod = [this] {
                ++pointerHides;
                return platform::Task<>::Completed();
            };
            return response;
        };
    }

    std::unique_ptr<QuorvexTutorialSystem> Make() {
        // The services passed as null are ones these tests do without.
        return std::make_unique<QuorvexTutorialSystem>(config.get(), tooltips, hints, getCompleted, setCompleted,
                                                       feature, nullptr, nullptr, nullptr, nullptr, screens, analytics);
    }
    void StepFor(double seconds, double dt = 0.05) {
        // The small tolerance keeps rounding in the running sum from adding a step: 0.2 s at 0.05
        // s makes four steps, even if the sum lands just below 0.2.
        for (double at = 0; at < seconds - 1e-9; at += dt) runtime.Step(dt);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& request : analytics->requests) {
            // Joins the event name and its step into one string for comparison. A request without
            // the step property, or with one that is not a string, throws and fails the test.
            names.push_back(request.eventName + " " +
                            std::any_cast<std::string>(request.eventProperties.at("tutorial_step")));
            // Checked for each recorded event: none may ask to be sent immediately.
            EXPECT_FALSE(request.reportImmediate);
        }
        return names;
    }
};

}  // namespace

TEST_F(QuorvexTutorialTest, OnlyANewTouchClosesTheWelcomeWhichIsMarkedReportedAndDisposed) {
    auto tutorial = Make();
    // The finger goes down before the welcome is requested, so this touch must not count as an
    // answer to it.
    platform::Input::Script().TouchBegin({100, 100}).Wait();
    runtime.Step();
    auto welcome = tutorial->TryShowWelcomeScreen({});
    EXPECT_EQ(tutorial->GetCurrentTutorialType(), TutorialType::WelcomeToQuorvex);
    EXPECT_EQ(Events(), std::vector<std::string>{"tutorial step start WelcomeToQuorvex"});
    ASSERT_TRUE(created);
    // One second is well past the 0.3 s show, so the screen is fully up and it is the old touch
    // that is being ignored. Lifting that finger does not close it either.
    StepFor(1.0);
    EXPECT_FALSE(welcome.IsCompleted()) << "the finger was down before the screen showed";
    platform::Input::Script().TouchEnd().Wait();
    StepFor(0.2);
    EXPECT_FALSE(welcome.IsCompleted());

    platform::Input::Script().TouchBegin({200, 200}).Wait().TouchEnd().Wait();
    runtime.Step();
    // Marking and reporting happen as soon as the new touch arrives, before the hide animation
    // ends. The disposal waits for the hide, and 0.4 s is enough for its 0.2 s.
    EXPECT_EQ(completed.count(TutorialType::WelcomeToQuorvex), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial step start WelcomeToQuorvex",
                                                  "tutorial step completed WelcomeToQuorvex"}));
    EXPECT_TRUE(screens->disposals.empty()) << "the screen hides first";
    StepFor(0.4);
    ASSERT_EQ(welcome.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(welcome.GetResult());
    ASSERT_EQ(screens->disposals.size(), 1u);
    // The screen disposed of is the one that was shown, and it is disposed of once.
    EXPECT_EQ(screens->disposals[0].raw(), created.raw());
}

TEST_F(QuorvexTutorialTest, ACompletedWelcomeOrOneWithoutAScreenYieldsFalseAndMarksNothing) {
    auto tutorial = Make();
    hasTemplate = false;
    auto unmade = tutorial->TryShowWelcomeScreen({});
    // With no screen to show, the task is complete on return and needs no step. Its false result
    // is the same as for a tutorial already done.
    ASSERT_TRUE(unmade.IsCompleted());
    EXPECT_FALSE(unmade.GetResult());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(setCompleted->requests.empty());

    completed.insert(TutorialType::WelcomeToQuorvex);
    // Clears what the first attempt may have reported, so the check below counts the second call
    // alone.
    analytics->requests.clear();
    hasTemplate = true;
    auto done = tutorial->TryShowWelcomeScreen({});
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_FALSE(done.GetResult());
    EXPECT_TRUE(analytics->requests.empty());
    // The factory could make a screen by now, so an empty handle proves that the completed
    // tutorial stopped the call before it got that far.
    EXPECT_FALSE(created);
}

TEST_F(QuorvexTutorialTest, TheWelcomeEndsWithTheLevelScope) {
    auto tutorial = Make();
    auto welcome = tutorial->TryShowWelcomeScreen({});
    StepFor(0.5);
    // The call was given a default token, so the cancellation has to come from the system's own
    // disposal. At 0.5 s the show is over and the welcome is waiting for a touch; ending there
    // must not mark it completed.
    tutorial->Dispose();
    StepFor(0.1);
    EXPECT_EQ(welcome.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(completed.empty());
}

TEST_F(QuorvexTutorialTest, BlockingBubblesRefuseInputOnlyWhileTheFeatureIsOn) {
    enabled = false;
    auto off = Make();
    // With the feature off the bubble leaves no state behind: input stays valid, the update starts
    // no tutorial, and the end of the game finds nothing to hide.
    off->ShowTooltipLocalized(TutorialTooltipType::TutorialQuorvexMovement, {});
    EXPECT_TRUE(off->IsInputValid("Dash", {}));
    EXPECT_FALSE(off->IsTutorialPlaying());
    off->UpdateTutorial(nullptr, {});
    EXPECT_EQ(off->GetCurrentTutorialType(), TutorialType::None);
    off->OnGameFinished();
    EXPECT_EQ(tooltipHides, 0);

    enabled = true;
    auto on = Make();
    // The feature alone does not block input; it takes a bubble on screen.
    EXPECT_TRUE(on->IsInputValid("Dash", {}));
    on->ShowTooltipLocalized(TutorialTooltipType::TutorialQuorvexMovement, {});
    EXPECT_FALSE(on->IsInputValid("", {}));
    // The two spaces after "input" are where the input name goes, which is empty in this call.
    EXPECT_TRUE(log.Contains(
        "[QuorvexTutorialSystem] : Can not perform input  because we are in the QuorvexMovement tutorial."));
    EXPECT_TRUE(on->IsTutorialPlaying());

    on->ShowPointerHint({}, false, PointerHintType::TutorialOpenStoreMenu, ReminderHintType::None, {});
    // The update takes down the pointer hint but leaves the bubble, which stays until the game
    // finishes.
    on->UpdateTutorial(nullptr, {});
    EXPECT_EQ(pointerHides, 1);
    EXPECT_EQ(on->GetCurrentTutorialType(), TutorialType::QuorvexMovementTutorial);
    // Finishing the game hides the bubble once and lifts the block on input.
    on->OnGameFinished();
    EXPECT_EQ(tooltipHides, 1);
    EXPECT_TRUE(on->IsInputValid("Dash", {}));
    EXPECT_FALSE(on->IsTutorialPlaying());
}

}  // namespace quorvex::tests::QuorvexTutorialSystemTest

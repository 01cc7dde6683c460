/*
 * Drives GameTooltipSystem through whole tooltip lifetimes on a simulated clock, with templates,
 * button broker and canvas root built in memory. A test invokes a request, steps the runtime, and
 * then reads the response's tasks and object reference, the view's fields and the system's list of
 * controllers. The tests cover the ways a tooltip can end: an explicit hide, a button or tap, a
 * delay, a failure, the caller's cancellation and disposal. The last test covers placement on the
 * screen grid. Times are chosen around the template's 0.3 s appearance and 0.2 s disappearance, so
 * changing those lengths affects many of the waits.
 */
#include "UI/Tooltips/GameTooltipSystem.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/Tooltips/EvolveTooltipTextOnlyRequestData.h"
#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "src/UI/Tooltips/TooltipTestScene.h"
#include "Utils/Scene/UiRectExtension.h"
#include "platform/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

using namespace quorvex;
namespace quorvex::tests::GameTooltipSystemTest {

using tooltip_test::EnterExitController;

namespace {

std::shared_ptr<TooltipTextOnlyRequestData> Text(const std::string& text) {
    auto data = std::make_shared<TooltipTextOnlyRequestData>();
    data->localizedText = text;
    return data;
}

// A chat-bubble template whose appear lasts 0.3 s and disappear 0.2 s, with a text label, both
// shadow canvases and a tap hint; and an evolve template without an animator.
struct TooltipSystemTest : ::testing::Test {
    // Declared first, so it is constructed before the scene objects below and destroyed after
    // them.
    platform::Runtime runtime;
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> buttons =
        std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<GameTooltipConfiguration> config = std::make_shared<GameTooltipConfiguration>();
    std::shared_ptr<platform::GameObject> bubbleTemplate =
        platform::GameObject::CreateDetached("ChatBubble", platform::TransformKind::Rect);
    std::shared_ptr<platform::GameObject> evolveTemplate =
        platform::GameObject::CreateDetached("Evolve", platform::TransformKind::Rect);
    std::shared_ptr<platform::AnimatorController> bubbleAnimation = EnterExitController("Appear", 0.3f, "Disappear", 0.2f);
    // Declared last, so it is destroyed first, while the configuration, templates and animation it
    // was set up with still exist.
    std::unique_ptr<GameTooltipSystem> system;

    // The local shared pointer ends with this call, so the raw pointer returned stays valid only
    // because the child has been attached to its parent first.
    platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
        auto child = platform::GameObject::CreateDetached(name, platform::TransformKind::Rect);
        child->transform()->SetParent(parent->transform(), false);
        return child.get();
    }

    void SetUp() override {
        auto* view = bubbleTemplate->AddComponent<GameTooltipViewTextOnly>();
        view->_animator = bubbleTemplate->AddComponent<platform::Animator>();
        // The animator gets a raw pointer; the fixture's bubbleAnimation member keeps the
        // controller alive.
        view->_animator->SetController(bubbleAnimation.get());
        view->_rootCanvas = bubbleTemplate->AddComponent<platform::Canvas>();
        view->_bubbleShadowCanvas = Child(bubbleTemplate.get(), "Shadow")->AddComponent<platform::Canvas>();
        view->_bubbleEdgeShadowCanvas = Child(bubbleTemplate.get(), "EdgeShadow")->AddComponent<platform::Canvas>();
        view->_bubbleAnchor = Child(bubbleTemplate.get(), "Bubble")->rectTransform();
        view->_arrowEdge = Child(bubbleTemplate.get(), "Arrow")->rectTransform();
        view->_texts = {Child(bubbleTemplate.get(), "Text")->AddComponent<platform::TextLabel>()};
        auto* evolve = evolveTemplate->AddComponent<EvolveTooltipViewTextOnly>();
        evolve->_topValueTexts = {Child(evolveTemplate.get(), "Value")->AddComponent<platform::TextLabel>()};
        evolve->_skillTitleTexts = {Child(evolveTemplate.get(), "Title")->AddComponent<platform::TextLabel>()};
        // Keys and values are parallel lists matched by index: the chat bubble type gets the
        // animated view, the evolve type the one without an animator.
        config->_templatesDictionary = {{TooltipTemplateType::TutorialChatBubble, TooltipTemplateType::EvolveTooltip},
                                        {view, evolve}};
        system = std::make_unique<GameTooltipSystem>(root, config.get(), nullptr, nullptr, buttons, nullptr);
    }

    // The view info keeps its defaults, which select the chat-bubble template, as the object name
    // in the first test shows. Tests for other templates must set the type themselves.
    ShowTooltipRequest Request(std::any context) const {
        ShowTooltipRequest request;
        request.tooltipContext = std::move(context);
        request.requestData = Text("Tap to move");
        return request;
    }

    GameTooltipViewTextOnly* View(const ShowTooltipResponse& response) const {
        return response.tooltipObject->GetComponent<GameTooltipViewTextOnly>();
    }
    // The null check has to come first: the reference turns empty once the tooltip is destroyed,
    // and View would then dereference nothing. It looks for the text-only view, so it suits chat
    // bubbles and not evolve tooltips.
    bool IsOpen(const ShowTooltipResponse& response) const {
        const platform::GameObject* object = response.tooltipObject.Get();
        return object && object->activeSelf() && !system->controllers().empty() &&
               system->IsTooltipShowing(View(response)->GetTooltipContext());
    }
    // The tolerance stops rounding in the summed steps from adding an extra one, so 0.5 s at the
    // default 0.05 means ten steps.
    void StepFor(double seconds, double dt = 0.05) {
        for (double at = 0; at < seconds - 1e-9; at += dt) runtime.Step(dt);
    }
};

}  // namespace

// Contexts are compared by value, whether they hold an enum or a string. A duplicate gets a
// response with empty callbacks and no object, so callers have to test hideBubbleMethod before
// calling it.
TEST_F(TooltipSystemTest, ADuplicateContextAnswersEmptyAndCreatesNothing) {
    auto first = system->Invoke(Request(TutorialTooltipType::TutorialWelcomeToQuorvex));
    ASSERT_TRUE(first.hideBubbleMethod);
    EXPECT_EQ(first.tooltipObject->name, "TutorialChatBubble_TutorialWelcomeToQuorvex");
    EXPECT_EQ(first.tooltipObject->parent(), root->root->gameObject());
    EXPECT_EQ(View(first)->_texts[0]->text(), "Tap to move");

    // A second boxed copy of the same value is the same tooltip.
    auto duplicate = system->Invoke(Request(TutorialTooltipType::TutorialWelcomeToQuorvex));
    EXPECT_FALSE(duplicate.hideBubbleMethod);
    EXPECT_FALSE(duplicate.hideBubbleImmediate);
    EXPECT_FALSE(duplicate.tooltipObject);
    EXPECT_EQ(root->root->childCount(), 1);

    auto other = system->Invoke(Request(std::string("Skill_2")));
    auto sameText = system->Invoke(Request(std::string("Skill_2")));
    EXPECT_TRUE(other.hideBubbleMethod);
    EXPECT_FALSE(sameText.hideBubbleMethod);
    EXPECT_EQ(other.tooltipObject->name, "TutorialChatBubble_Skill_2");
    // Two tooltips remain, the enum one and the first string one; the two duplicates added no
    // controller.
    EXPECT_EQ(system->controllers().size(), 2u);
}

TEST_F(TooltipSystemTest, LayerZeroSortsAtFiveAndAHideDropsTheLayersUnlessKeptOnTop) {
    // Both rounds expect order 5, so the first tooltip must be gone before the second is shown.
    // The shadows sit one below the root canvas: 5 and 4 while shown, -1 and -2 after a hide that
    // drops the layers.
    for (bool keepOnTop : {false, true}) {
        auto request = Request(std::string(keepOnTop ? "kept" : "dropped"));
        request.keepOnTopWhenHiding = keepOnTop;
        auto response = system->Invoke(request);
        auto* view = View(response);
        EXPECT_EQ(view->_rootCanvas->sortingOrder, 5);
        EXPECT_EQ(view->_bubbleShadowCanvas->sortingOrder, 4);
        EXPECT_EQ(view->_bubbleEdgeShadowCanvas->sortingOrder, 4);
        StepFor(0.5);
        EXPECT_TRUE(response.appearTask.IsCompleted());

        auto hidden = response.hideBubbleMethod();
        // Read before any step runs, so the layers must drop inside the hide call itself and not
        // when the animation ends.
        EXPECT_EQ(view->_rootCanvas->sortingOrder, keepOnTop ? 5 : -1) << keepOnTop;
        EXPECT_EQ(view->_bubbleShadowCanvas->sortingOrder, keepOnTop ? 4 : -2) << keepOnTop;
        // Half of the 0.2 s disappearance: the view still exists here, so its context can still be
        // read and must still count as showing.
        runtime.Step(0.1);
        EXPECT_FALSE(hidden.IsCompleted()) << "the disappear animation still plays";
        EXPECT_TRUE(system->IsTooltipShowing(view->GetTooltipContext())) << "blocks its context while hiding";
        // The view pointer dangles after this wait, so the checks that follow go through the
        // response and the system.
        StepFor(0.3);
        EXPECT_EQ(hidden.Status(), platform::TaskStatus::Succeeded);
        EXPECT_TRUE(system->controllers().empty());
        EXPECT_FALSE(response.tooltipObject) << "destroyed";
    }
}

TEST_F(TooltipSystemTest, CloseOnAnyButtonHidesOnTheBackButtonOrATapOnly) {
    struct Case {
        const char* what;
        std::function<void(TooltipSystemTest&)> act;
        bool hides;
    };
    // The text of a case doubles as its tooltip context, which keeps the contexts distinct. The
    // back button is recognised by its button name, whatever the screen; another button must leave
    // the tooltip open.
    const Case cases[] = {
        {"back button of any screen",
         [](TooltipSystemTest& t) { t.buttons->Publish({"SomeOtherScreen", "BackButton"}); }, true},
        {"another button", [](TooltipSystemTest& t) { t.buttons->Publish({"HudScreen", "PauseButton"}); }, false},
        {"a touch that begins", [](TooltipSystemTest&) { platform::Input::Script().TouchBegin({5, 5}).Wait(); }, true},
        {"nothing", [](TooltipSystemTest&) {}, false},
    };
    for (const auto& c : cases) {
        auto request = Request(std::string(c.what));
        request.shouldCloseOnAnyButton = true;
        auto response = system->Invoke(request);
        // Lets the 0.3 s appearance finish before the case acts; the same wait afterwards covers
        // the disappearance.
        StepFor(0.5);
        c.act(*this);
        StepFor(0.5);
        EXPECT_EQ(!response.tooltipObject, c.hides) << c.what;
        // Cases that don't hide leave a tooltip still listening for buttons and taps, so it is
        // removed here before the next case. The touch is ended as well, so that the next case
        // starts without a finger down.
        if (response.tooltipObject) response.hideBubbleImmediate();
        platform::Input::Script().TouchEnd().Wait();
        StepFor(0.1);
    }
}

TEST_F(TooltipSystemTest, AutoCloseFiresAtItsGameTimeAndNeverHidesANewerTooltipOfItsContext) {
    auto request = Request(TutorialTooltipType::TutorialQuorvexMovement);
    request.shouldAutoClose = true;
    request.delayToAutoClose = 1.0f;
    auto first = system->Invoke(request);
    // Two seconds of steps at time scale 0 would use up the 1 s delay twice over if it ran on real
    // time.
    runtime.SetTimeScale(0);
    StepFor(2.0);
    EXPECT_TRUE(first.tooltipObject) << "game time stood still";
    runtime.SetTimeScale(1);
    // At normal scale 0.9 s falls short of the 1 s delay, and the next 0.2 s takes it to 1.1 s.
    // The final 0.3 s leaves room for the 0.2 s disappearance.
    StepFor(0.9);
    EXPECT_FALSE(first.autoCloseAfterDelayTask.IsCompleted());
    StepFor(0.2);
    EXPECT_TRUE(first.autoCloseAfterDelayTask.IsCompleted());
    StepFor(0.3);
    EXPECT_FALSE(first.tooltipObject);

    // A tooltip removed at once and replaced by a newer one of its context: the older delay ends
    // without touching the newer tooltip.
    auto older = system->Invoke(request);
    // Half of the older tooltip's delay is used up here. The 1.5 s run after the replacement goes
    // well past the remaining half, so a delay that looked up its target by context alone would
    // close the newer tooltip.
    StepFor(0.5);
    older.hideBubbleImmediate();
    // Made without automatic closing, so if this tooltip disappears, the older one's delay is to
    // blame.
    auto plain = Request(TutorialTooltipType::TutorialQuorvexMovement);
    auto newer = system->Invoke(plain);
    ASSERT_TRUE(newer.tooltipObject);
    StepFor(1.5);
    EXPECT_TRUE(IsOpen(newer));
}

TEST_F(TooltipSystemTest, ATapBeforeTheDelayHidesOnceAndTheDelayEndingFirstEndsTheRaceWithoutASecondHide) {
    auto request = Request(std::string("race"));
    request.shouldAutoClose = true;
    request.delayToAutoClose = 1.0f;
    request.shouldCloseOnAnyButton = true;
    auto tapped = system->Invoke(request);
    // The tap comes after the 0.3 s appearance and well before the 1 s delay. The two waits around
    // it add up to 0.9 s, so the finished delay task below is not explained by the stepping alone.
    StepFor(0.4);
    platform::Input::Script().TouchBegin({5, 5}).Wait().TouchEnd().Wait();
    StepFor(0.5);
    EXPECT_FALSE(tapped.tooltipObject);
    EXPECT_TRUE(tapped.autoCloseAfterDelayTask.IsCompleted()) << "the automatic hide was cancelled";

    auto timed = system->Invoke(request);
    // Long enough for the 1 s delay plus the 0.2 s disappearance, this time with no tap.
    StepFor(1.5);
    EXPECT_FALSE(timed.tooltipObject);
    EXPECT_TRUE(system->controllers().empty());
    // The race is over: a later tap reaches a newer tooltip of the context no more.
    auto newer = system->Invoke(Request(std::string("race")));
    StepFor(0.4);
    platform::Input::Script().TouchBegin({5, 5}).Wait().TouchEnd().Wait();
    StepFor(0.5);
    EXPECT_TRUE(IsOpen(newer));
}

TEST_F(TooltipSystemTest, ContentThatFailsToResolveRemovesItsViewAndTheContextIsFreeAgain) {
    auto request = Request(TutorialTooltipType::TutorialMetaGoodLuck);
    // Evolve data sent to the chat-bubble template makes the view reject its content after it was
    // created, which leaves the system with a half-built tooltip to undo.
    request.requestData = std::make_shared<EvolveTooltipTextOnlyRequestData>();
    try {
        system->Invoke(request);
        FAIL() << "no error";
    } catch (const platform::InvalidCastException& error) {
        EXPECT_STREQ(error.what(),
                     "[GameTooltipViewTextOnly] Can not cast given request data to target type (i.e. "
                     "TooltipTextOnlyRequestData)");
    }
    // The controller must be gone as soon as the exception leaves Invoke, while the view's object
    // is counted after one step. The last line then reuses the same context with fitting data: a
    // leftover entry would make it look like a duplicate and return an empty response.
    EXPECT_TRUE(system->controllers().empty());
    runtime.Step();
    EXPECT_EQ(root->root->childCount(), 0);
    EXPECT_TRUE(system->Invoke(Request(TutorialTooltipType::TutorialMetaGoodLuck)).hideBubbleMethod);
}

TEST_F(TooltipSystemTest, AViewWithoutAnimatorHidesAtOnceAndTheEvolveViewCanDropItsValueAndTitle) {
    auto request = Request(std::string("Skill_0"));
    request.tooltipViewInfo.tooltipTemplateType = TooltipTemplateType::EvolveTooltip;
    auto data = std::make_shared<EvolveTooltipTextOnlyRequestData>();
    data->topValueText = "+5%";
    data->skillTitle = "Sweep";
    request.requestData = data;
    // Hiding does not skip the content: the value label is still filled in, and then its object
    // and the title's are switched off.
    request.shouldHideTitleAndValueText = true;
    request.flipX = true;
    auto response = system->Invoke(request);
    auto* view = response.tooltipObject->GetComponent<EvolveTooltipViewTextOnly>();
    EXPECT_EQ(view->_topValueTexts[0]->text(), "+5%");
    EXPECT_FALSE(view->_topValueTexts[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->_skillTitleTexts[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, -1);
    // With no animator there is nothing to wait for: one step completes the appearance, and the
    // hide below completes without any step.
    runtime.Step();
    EXPECT_TRUE(response.appearTask.IsCompleted());

    EXPECT_TRUE(response.hideBubbleMethod().IsCompleted());
    EXPECT_TRUE(system->controllers().empty());
}

TEST_F(TooltipSystemTest, CancellingTheCallerDuringTheAppearanceRemovesTheViewAndStopsTheInputRace) {
    platform::CancellationTokenSource caller;
    auto request = Request(std::string("cut"));
    request.externalCancellationToken = caller.Token();
    request.shouldCloseOnAnyButton = true;
    auto response = system->Invoke(request);
    runtime.Step(0.1);
    // Cancelled 0.1 s into the 0.3 s appearance. The appear task must end as succeeded, so code
    // awaiting it sees no cancellation error.
    caller.Cancel();
    runtime.Step(0.1);
    EXPECT_EQ(response.appearTask.Status(), platform::TaskStatus::Succeeded) << "no error";
    EXPECT_TRUE(system->controllers().empty());
    // The wait for a button subscribed to the broker; a remaining subscriber would mean that wait
    // outlived its tooltip.
    EXPECT_EQ(buttons->SubscriberCount(), 0u);
}

TEST_F(TooltipSystemTest, DisposingEndsEveryWaitAndDestroysTheViews) {
    auto first = system->Invoke(Request(std::string("a")));
    auto second = system->Invoke(Request(std::string("b")));
    runtime.Step(0.1);
    // Both tooltips are still appearing at 0.1 s, so disposal has to end unfinished waits. Their
    // appear tasks must complete, or whoever awaits them would hang.
    system->Dispose();
    runtime.Step(0.1);
    EXPECT_TRUE(first.appearTask.IsCompleted());
    EXPECT_TRUE(second.appearTask.IsCompleted());
    EXPECT_EQ(root->root->childCount(), 0);
    EXPECT_TRUE(system->controllers().empty());
}

TEST_F(TooltipSystemTest, TheScreenGridPicksTheFirstCellHoldingTheTargetAndTheTopRowHangsBelowIt) {
    auto cell = [](platform::Vector2 min, platform::Vector2 max, float pivotX, float arrowHeight) {
        TooltipGridCellParameters parameters;
        parameters.minPositionNormalized = min;
        parameters.maxPositionNormalized = max;
        parameters.tooltipPivots = {pivotX, 0.5f};
        parameters.arrowParams.height = arrowHeight;
        return parameters;
    };
    // The system was built in SetUp, so it has to read the grid at call time to see these cells.
    // Position names follow the array index: 0 is TopLeft, 1 TopCenter and 3 BottomLeft. Cell 2
    // lies outside the 0 to 1 viewport and merely fills its index. The distinct pivotX values tell
    // which cell supplied the data.
    config->genericTooltipGridData = {cell({0, 0.5f}, {0.5f, 1}, 0.1f, 20), cell({0.5f, 0.5f}, {1, 1}, 0.2f, 20),
                                      cell({2, 2}, {3, 3}, 0.3f, 20), cell({0, 0}, {1, 0.5f}, 0.4f, 20)};
    const auto at = [&](float x, float y) { return root->camera->ViewportToWorldPoint({x, y, 10}); };

    // x = 0.5 lies on the border shared by cells 0 and 1. Cell bounds are inclusive, so both match
    // and the lower index wins with pivotX 0.1.
    const auto [edgePivots, edgeArrow, edgeCell] = system->GetTooltipLocationDataOnGrid(at(0.5f, 0.75f));
    EXPECT_EQ(edgeCell, TooltipGridPosition::TopLeft) << "the first cell in array order";
    EXPECT_FLOAT_EQ(edgePivots.pivotX, 0.1f);
    EXPECT_EQ(std::get<2>(system->GetTooltipLocationDataOnGrid(at(0.75f, 0.75f))), TooltipGridPosition::TopCenter);
    EXPECT_EQ(std::get<2>(system->GetTooltipLocationDataOnGrid(at(0.25f, 0.25f))), TooltipGridPosition::BottomLeft);
    // Without the bottom cell the same point matches nothing. The answer is then TopLeft with
    // zeroed data, so the position alone can't tell a miss from a real hit; pivotX can, being 0
    // instead of 0.1.
    config->genericTooltipGridData.pop_back();
    const auto [nonePivots, noneArrow, noneCell] = system->GetTooltipLocationDataOnGrid(at(0.25f, 0.25f));
    EXPECT_EQ(noneCell, TooltipGridPosition::TopLeft);
    EXPECT_FLOAT_EQ(nonePivots.pivotX, 0);
    EXPECT_FLOAT_EQ(noneArrow.height, 0);
    // Restored because the second placement case below needs a bottom cell.
    config->genericTooltipGridData.push_back(cell({0, 0}, {1, 0.5f}, 0.4f, 20));

    // A target with a rectangle 100 high: half the arrow and half the target apart, below it in
    // the top row and above it elsewhere; a target without a rectangle gets no offset.
    auto* rectTarget = platform::GameObject::Create("Button", platform::TransformKind::Rect)->rectTransform();
    rectTarget->sizeDelta = {100, 100};
    auto* plainTarget = platform::GameObject::Create("Enemy")->transform();
    struct Case {
        platform::Transform* target;
        float x, y;
        float offset;
    };
    // The offset is half the arrow plus half the target: 20 / 2 + 100 / 2 = 60, negative in the
    // top row to go below the target.
    const Case cases[] = {{rectTarget, 0.25f, 0.75f, -60}, {rectTarget, 0.25f, 0.25f, 60}, {plainTarget, 0.25f, 0.75f, 0}};
    int index = 0;
    for (const auto& c : cases) {
        c.target->SetPosition(at(c.x, c.y));
        // Earlier tooltips stay open during the loop, so the running index gives each request its
        // own context; a repeated one would return no object.
        auto request = Request(std::string("grid") + std::to_string(index++));
        request.shouldPositionOnGrid = true;
        request.targetPositionInCanvas = true;
        request.locator = c.target;
        auto response = system->Invoke(request);
        auto* view = View(response);
        // The target's own position converted to canvas space is the baseline, so the check
        // isolates the offset from the projection.
        const platform::Vector2 placed =
            UiRectExtension::TransformWorldPosToUIPos(*root->root, c.target->position(), *root->camera, true, 1);
        EXPECT_NEAR(view->_bubbleAnchor->localPosition().y - placed.y, c.offset, 1e-3) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(view->_arrowEdge->sizeDelta.y, 20);
    }
}

}  // namespace quorvex::tests::GameTooltipSystemTest

/*
 * Exercises the tooltip views directly, without the system that normally creates them. The tests
 * cover how an arrow is laid out, which content each view accepts and how it reports a mismatch,
 * what a resource view asks of its presenter, and what Show still does once its target is
 * destroyed. Views get just the fields their test needs, assigned by hand.
 */
#include "UI/Tooltips/GameTooltipViews.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/Tooltips/EvolveTooltipTextOnlyRequestData.h"
#include "Data/Tooltips/TooltipResourcesOnlyRequestData.h"
#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;

namespace quorvex::tests::GameTooltipViewsTest {

namespace {

// Stands in for the real presenter: it keeps a copy of each request for later checks and answers
// with an empty response, so no resource view is built.
struct RecordingPresenter : ResourcePresentHandler {
    std::vector<ResourcePresentRequest> requests;
    ResourcePresentResponse Invoke(const ResourcePresentRequest& request) override {
        requests.push_back(request);
        return {};
    }
};

struct TooltipViewsTest : ::testing::Test {
    platform::Runtime runtime;
};

}  // namespace

TEST_F(TooltipViewsTest, TheArrowIsPlacedAtTheBubblePivotAndItsFlagMirrorsItOnce) {
    auto* arrow = platform::GameObject::Create("Arrow", platform::TransformKind::Rect)->rectTransform();
    // Filled by position. The checks below tie 12 to the anchored x, 30 to the rotation about z,
    // 20 to the height and the final true to flipY.
    TooltipArrowParams params{12, -4, 30, 0.5f, 1, 40, 20, true};
    GameTooltipViewBase::SetUiRectParamsForArrow(params, {0.25f, 0.75f}, {0.25f, 0.75f}, arrow);
    // Repeated on purpose: the mirror has to be set, not multiplied into the current scale. With
    // multiplication the second call would turn -1 back into 1.
    GameTooltipViewBase::SetUiRectParamsForArrow(params, {0.25f, 0.75f}, {0.25f, 0.75f}, arrow);
    EXPECT_FLOAT_EQ(arrow->localScale().x, -1);
    EXPECT_FLOAT_EQ(arrow->localScale().y, 1);
    EXPECT_FLOAT_EQ(arrow->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(arrow->anchorMax.y, 0.75f);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition.x, 12);
    EXPECT_FLOAT_EQ(arrow->sizeDelta.y, 20);
    EXPECT_NEAR(arrow->localEulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(arrow->localEulerAngles().x, 0, 1e-3);
    // Clearing the flag must restore the scale, because the same arrow can be laid out again with
    // other parameters.
    params.flipY = false;
    GameTooltipViewBase::SetUiRectParamsForArrow(params, {0, 0}, {0, 0}, arrow);
    EXPECT_FLOAT_EQ(arrow->localScale().x, 1);
}

TEST_F(TooltipViewsTest, ContentOfTheWrongKindFailsWithTheViewsOwnText) {
    auto object = platform::GameObject::Create("Views");
    auto* text = object->AddComponent<GameTooltipViewTextOnly>();
    auto* withResources = object->AddComponent<GameTooltipViewTextAndResources>();
    auto* resources = object->AddComponent<GameTooltipViewResourcesOnly>();
    auto* evolve = object->AddComponent<EvolveTooltipViewTextOnly>();
    const auto wrong = std::make_shared<EvolveTooltipTextOnlyRequestData>();
    const auto plain = std::make_shared<TooltipTextOnlyRequestData>();
    struct Case {
        GameTooltipViewBase* view;
        std::shared_ptr<ITooltipRequestData> data;
        std::string message;
    };
    // Evolve data is wrong for the text view, plain text data for the other three. The text-only
    // and evolve views report under their own names, while the two resource views share one
    // helper's message.
    const Case cases[] = {
        {text, wrong,
         "[GameTooltipViewTextOnly] Can not cast given request data to target type (i.e. TooltipTextOnlyRequestData)"},
        {withResources, plain, "[GameTooltipViewHelper] Can not cast given request data to any implemented types."},
        {resources, plain, "[GameTooltipViewHelper] Can not cast given request data to any implemented types."},
        {evolve, plain,
         "[EvolveTooltipViewTextOnly] Can not cast given request data to target type (i.e. EvolveTooltipViewTextOnly)"},
    };
    for (const auto& c : cases) {
        try {
            c.view->ResolveRequestData(c.data);
            // Records the failure and lets the loop go on to the remaining views, where FAIL would
            // leave the test at once.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const platform::InvalidCastException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(TooltipViewsTest, ResourcesAreBuiltUnderTheContainerAsTwoDimensionalViewsWithText) {
    auto object = platform::GameObject::Create("Resources", platform::TransformKind::Rect);
    auto* view = object->AddComponent<GameTooltipViewResourcesOnly>();
    view->_resourceContainer = object->rectTransform();
    auto presenter = std::make_shared<RecordingPresenter>();
    // The presenter has to be handed over before the request data, because resolving the data is
    // what sends the request to it.
    view->ResolveResourcePresentationHandler(presenter);
    auto data = std::make_shared<TooltipResourcesOnlyRequestData>();
    data->resourcesPresentationData.resourceStyle = ResourceStyle::DailyCaseScreen;
    view->ResolveRequestData(data);
    // Asserted so that a missing request stops the test before the first element is read.
    ASSERT_EQ(presenter->requests.size(), 1u);
    const auto& request = presenter->requests[0];
    EXPECT_EQ(request.parent.Get(), object->transform());
    EXPECT_EQ(request.resourceViewStyle, ResourceStyle::DailyCaseScreen);
    EXPECT_EQ(request.resourcePresentationType, ResourcePresentationType::TwoD);
    EXPECT_TRUE(request.shouldEnableText);
    EXPECT_TRUE(request.withPrefix);
}

TEST_F(TooltipViewsTest, AViewWhoseTargetIsGoneKeepsItsBubbleButSetsArrowAndTapHint) {
    auto object = platform::GameObject::Create("Bubble", platform::TransformKind::Rect);
    auto* view = object->AddComponent<GameTooltipViewTextOnly>();
    auto* bubble = platform::GameObject::Create("Anchor", platform::TransformKind::Rect)->rectTransform();
    auto* arrow = platform::GameObject::Create("Arrow", platform::TransformKind::Rect)->rectTransform();
    auto* tap = platform::GameObject::Create("Tap", platform::TransformKind::Rect)->rectTransform();
    // Switched off first, so finding it active later proves that Show turned it on.
    tap->gameObject()->SetActive(false);
    // An arbitrary mark: if Show placed the bubble in spite of the missing target, 7 and 8 would
    // be overwritten.
    bubble->SetLocalPosition({7, 8, 0});
    view->_bubbleAnchor = bubble;
    view->_arrowEdge = arrow;
    view->_tapToContinue = tap;
    auto* target = platform::GameObject::Create("Target");
    platform::ObjectRef<platform::Transform> locator = target->transform();
    // Destroyed at once, not at the end of a frame, so the locator already refers to a dead object
    // when Show receives it.
    platform::Object::DestroyNow(target);

    TooltipViewInfo info;
    info.arrowParams.width = 33;
    info.enableTapToContinue = true;
    info.tapToContinueParams = {AnchorPresets::BottomRight, 1, 2, 0.5f, 0.5f};
    // The first argument, the pivots 0.2 and 0.8, ends up as the arrow's anchors. Arrow and tap
    // hint take their layout from the view info, so they can be set without a target; BottomRight
    // gives the hint an anchor x of 1.
    auto shown = view->Show({0.2f, 0.8f}, locator, 0, true, true, info, std::string("gone"), 3, {});
    EXPECT_FLOAT_EQ(bubble->localPosition().x, 7);
    EXPECT_FLOAT_EQ(bubble->localPosition().y, 8);
    EXPECT_FLOAT_EQ(arrow->sizeDelta.x, 33);
    EXPECT_FLOAT_EQ(arrow->anchorMin.x, 0.2f);
    EXPECT_FLOAT_EQ(arrow->anchorMin.y, 0.8f);
    EXPECT_TRUE(tap->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tap->anchorMin.x, 1);
    EXPECT_FLOAT_EQ(tap->anchoredPosition.y, 2);
}

}  // namespace quorvex::tests::GameTooltipViewsTest

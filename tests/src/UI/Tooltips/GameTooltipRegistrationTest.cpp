/*
 * Runs the tooltip registration against the configuration asset from the repository instead of a
 * hand-made one. The tests read that asset's templates and grid, build a container around it, and
 * take one tooltip through request, appearance, hiding and destruction. A last test leaves the
 * configuration out and expects the error when the handler is resolved.
 */
#include "UI/Tooltips/GameTooltipRegistration.h"

#include <memory>

#include <gtest/gtest.h>

#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "UI/Tooltips/GameTooltipSystem.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "src/UI/Tooltips/TooltipTestScene.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::GameTooltipRegistrationTest {

namespace {

using TooltipHandler = platform::IRequestHandler<ShowTooltipRequest, ShowTooltipResponse>;

struct GameTooltipRegistrationTest : ::testing::Test {
    platform::Runtime runtime;
    // Exists for its side effect: members are initialised in declaration order, so the content
    // root is set before the next member loads the configuration. Moving it below that member
    // would make the load run first.
    bool contentSet = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return true;
    }();
    platform::ObjectRef<GameTooltipConfiguration> shipped =
        platform::BuiltinAssets::Load<GameTooltipConfiguration>("UI/Tooltips/GameTooltipConfiguration");
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> buttons =
        std::make_shared<platform::Broker<ButtonClickedMessage>>();

    // Registers just the UI root and the button subscriber beside the tooltip system. The
    // configuration is a parameter so that a test can pass null.
    std::shared_ptr<platform::Container> Scope(platform::ObjectRef<GameTooltipConfiguration> configuration) {
        return platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.RegisterInstance(root).As<IUIRootService>();
            builder.RegisterInstance(buttons).As<platform::ISubscriber<ButtonClickedMessage>>();
            RegisterGameTooltipSystem(builder, configuration);
        });
    }
    // The small tolerance absorbs rounding in the repeated addition of 0.05. Without it, a sum
    // that lands just under the target would cause one step too many; 0.3 s should take six.
    void StepFor(double seconds) {
        for (double at = 0; at < seconds - 1e-9; at += 0.05) runtime.Step(0.05);
    }
};

}  // namespace

TEST_F(GameTooltipRegistrationTest, TheShippedConfigurationHasATemplatePerKindAndASixCellGrid) {
    ASSERT_FALSE(shipped.IsNull());
    const auto& templates = shipped->_templatesDictionary;
    ASSERT_EQ(templates.Count(), 4u);
    EXPECT_NE(dynamic_cast<GameTooltipViewTextOnly*>(templates.At(TooltipTemplateType::TutorialChatBubble).Get()), nullptr);
    EXPECT_NE(dynamic_cast<EvolveTooltipViewTextOnly*>(templates.At(TooltipTemplateType::EvolveTooltip).Get()), nullptr);
    // Two keys share one template object, so editing the chat bubble also changes the good-luck
    // tooltip.
    EXPECT_EQ(templates.At(TooltipTemplateType::MetaGoodLuck).Get(), templates.At(TooltipTemplateType::TutorialChatBubble).Get());

    const auto& grid = shipped->genericTooltipGridData;
    // Asserted, not just expected, because the checks below index up to cell 5.
    ASSERT_EQ(grid.size(), 6u);
    // The top row hangs the bubble below its target; the bottom row stands it above.
    EXPECT_FLOAT_EQ(grid[0].minPositionNormalized.y, 0.5f);
    EXPECT_FLOAT_EQ(grid[0].tooltipPivots.pivotY, 1.0f);
    EXPECT_FLOAT_EQ(grid[4].tooltipPivots.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(grid[4].tooltipPivots.pivotY, 0.0f);
    EXPECT_FLOAT_EQ(grid[5].arrowParams.rotation, 180.0f);
    EXPECT_FLOAT_EQ(grid[5].maxPositionNormalized.x, 1.0f);
    EXPECT_FLOAT_EQ(grid[3].arrowParams.height, 40.0f);
}

TEST_F(GameTooltipRegistrationTest, TheScopeServesTheHandlerOnlyAndItShowsTheShippedChatBubble) {
    auto scope = Scope(shipped);
    auto handler = scope->Resolve<TooltipHandler>();
    // A second resolve must give the same handler, since the open tooltips are tracked inside it.
    // The concrete class stays unresolvable, so users depend on the request interface.
    EXPECT_EQ(scope->Resolve<TooltipHandler>(), handler);
    EXPECT_THROW(scope->Resolve<GameTooltipSystem>(), platform::InvalidOperationException);

    ShowTooltipRequest request;
    request.tooltipContext = TutorialTooltipType::TutorialQuorvexMovement;
    auto text = std::make_shared<TooltipTextOnlyRequestData>();
    text->localizedText = "Drag to move";
    request.requestData = text;
    request.tooltipViewInfo.tooltipTemplateType = TooltipTemplateType::TutorialChatBubble;
    auto response = handler->Invoke(request);
    ASSERT_TRUE(response.tooltipObject);
    EXPECT_EQ(response.tooltipObject->name, "TutorialChatBubble_TutorialQuorvexMovement");
    auto* view = response.tooltipObject->GetComponent<GameTooltipViewTextOnly>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_texts.at(0)->text(), "Drag to move");
    EXPECT_EQ(view->_rootCanvas->sortingOrder, 5);

    runtime.Step(0.1);
    EXPECT_FALSE(response.appearTask.IsCompleted()) << "the shipped appear state lasts 0.25 s";
    // With the 0.1 s already run this makes 0.4 s, past the 0.25 s appear state.
    StepFor(0.3);
    EXPECT_TRUE(response.appearTask.IsCompleted());
    auto hidden = response.hideBubbleMethod();
    StepFor(0.4);
    EXPECT_EQ(hidden.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(response.tooltipObject) << "destroyed after the disappear state";
}

TEST_F(GameTooltipRegistrationTest, WithoutAConfigurationTheHandlerFailsToBuild) {
    // Building the scope stays outside the try block: a null configuration must get through
    // registration and fail only on resolve.
    auto scope = Scope(nullptr);
    try {
        scope->Resolve<TooltipHandler>();
        FAIL() << "built without a configuration";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The tooltip configuration is missing");
    }
}

}  // namespace quorvex::tests::GameTooltipRegistrationTest

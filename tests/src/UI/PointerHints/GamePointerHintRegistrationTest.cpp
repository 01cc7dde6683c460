/*
 * The pointer hint system is built here by the dependency container from the configuration asset
 * in the repository's content, not from templates made by hand. The asset's entries are checked
 * first, then the resolved handler takes one hint through showing and hiding, and finally the
 * handler is requested with no configuration at all. All scopes come from one factory that takes
 * the configuration as a parameter.
 */
#include "UI/PointerHints/GamePointerHintRegistration.h"

#include <memory>

#include <gtest/gtest.h>

#include "UI/PointerHints/GamePointerHintSystem.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "src/UI/Tooltips/TooltipTestScene.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::GamePointerHintRegistrationTest {

namespace {

using HintHandler = platform::IRequestHandler<ShowPointerHintRequest, ShowPointerHintResponse>;

// The key comes back in angle brackets, so a tooltip text in brackets proves that it went through
// this handler and was not copied from the configuration.
struct EchoLocalization : GamePointerHintSystem::LocalizationHandler {
    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override { return {"<" + request.key + ">"}; }
};

struct GamePointerHintRegistrationTest : ::testing::Test {
    platform::Runtime runtime;
    // This field exists for the side effect of its initialiser. It has to stay above shipped,
    // because members are initialised in order of declaration and the asset is loaded from the
    // root set here.
    bool contentSet = [] {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        return true;
    }();
    platform::ObjectRef<GamePointerHintConfiguration> shipped =
        platform::BuiltinAssets::Load<GamePointerHintConfiguration>("UI/PointerHints/GamePointerHintConfiguration");
    std::shared_ptr<fakes::UIRootService> root = tooltip_test::CanvasRoot();

    // Only the interface root and the localization handler are supplied here besides the
    // registration under test; no sound handler is registered at this point.
    std::shared_ptr<platform::Container> Scope(platform::ObjectRef<GamePointerHintConfiguration> configuration) {
        return platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.RegisterInstance(root).As<IUIRootService>();
            builder.RegisterInstance(std::make_shared<EchoLocalization>()).As<GamePointerHintSystem::LocalizationHandler>();
            RegisterGamePointerHintSystem(builder, configuration);
        });
    }
    void StepFor(double seconds) {
        // Adding 0.05 repeatedly can end just below the target, which would cost an extra frame;
        // the small margin keeps 0.5 s at ten steps.
        for (double at = 0; at < seconds - 1e-9; at += 0.05) runtime.Step(0.05);
    }
};

}  // namespace

TEST_F(GamePointerHintRegistrationTest, TheShippedConfigurationCoversEveryHintType) {
    // A fatal check, because the next line dereferences the asset.
    ASSERT_FALSE(shipped.IsNull());
    const auto& data = shipped->pointerHintData;
    ASSERT_NE(data.pointerHintTemplate.Get(), nullptr);
    EXPECT_NE(data.pointerHintTemplate->_animator.Get(), nullptr);
    // The count is exact, so adding a hint to the asset or taking one away means changing this
    // number too.
    EXPECT_EQ(data.hintViewInfoList.Count(), 12u);
    EXPECT_FALSE(data.hintViewInfoList.ContainsKey(PointerHintType::None));

    const auto& evolve = data.hintViewInfoList.At(PointerHintType::TutorialOpenEvolveMenu);
    EXPECT_FLOAT_EQ(evolve.rotation, 180.0f);
    EXPECT_EQ(evolve.pointerPivot, PivotPresets::TopCenter);
    EXPECT_EQ(evolve.tooltipLocalizationKey, "GAME.TUTORIAL.HINT_OPEN_EVOLVE");
    ASSERT_NE(evolve.tooltipTemplate.Get(), nullptr);
    EXPECT_NE(evolve.tooltipTemplate->GetComponent<GamePointerHintTooltipView>(), nullptr);
    EXPECT_EQ(evolve.disappearTimeline->name, "HintTooltipDisappear");
    const auto& gear = data.hintViewInfoList.At(PointerHintType::TutorialCharacterTapGear);
    // A tooltip is optional: this entry has none and still carries its own offset.
    EXPECT_EQ(gear.tooltipTemplate.Get(), nullptr);
    EXPECT_FLOAT_EQ(gear.offset.y, -30.0f);
}

TEST_F(GamePointerHintRegistrationTest, TheScopeServesTheHandlerOnlyAndItPointsWithTheShippedFinger) {
    auto scope = Scope(shipped);
    auto handler = scope->Resolve<HintHandler>();
    // Resolving twice gives the same object, so a scope holds a single hint system and a single
    // finger.
    EXPECT_EQ(scope->Resolve<HintHandler>(), handler);
    EXPECT_THROW(scope->Resolve<GamePointerHintSystem>(), platform::InvalidOperationException);
    // The concrete type cannot be resolved, so the test reaches the finger and the tooltip through
    // a cast of the handler.
    auto* system = dynamic_cast<GamePointerHintSystem*>(handler.get());
    ASSERT_NE(system, nullptr);
    GamePointerHintView* finger = system->controller();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->gameObject()->name, "PointerHint");
    EXPECT_EQ(finger->transform()->parent(), root->screenSpace);
    EXPECT_FALSE(finger->gameObject()->activeSelf());

    auto* target = platform::GameObject::Create("EvolveButton", platform::TransformKind::Rect);
    target->transform()->SetParent(root->screenSpace, false);
    ShowPointerHintRequest request;
    request.hintType = PointerHintType::TutorialOpenEvolveMenu;
    request.locator = target->transform();
    // The target is a child of the canvas root, unlike a world object that would be seen through
    // the camera.
    request.isTargetPositionInCanvas = true;
    auto response = handler->Invoke(request);
    EXPECT_TRUE(finger->gameObject()->activeSelf());
    ASSERT_NE(system->activeTooltipView(), nullptr);
    EXPECT_EQ(system->activeTooltipView()->_tooltipText->text(), "<GAME.TUTORIAL.HINT_OPEN_EVOLVE>");
    // Half a second has to be enough for the shipped show animations; lengthening them in the
    // asset can break this check.
    StepFor(0.5);
    EXPECT_TRUE(response.showTask.IsCompleted());

    auto hidden = response.hidePointerHintMethod();
    StepFor(0.5);
    EXPECT_EQ(hidden.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(finger->gameObject()->activeSelf());
}

TEST_F(GamePointerHintRegistrationTest, WithoutAConfigurationTheHandlerFailsToBuild) {
    // Building the scope lies outside the try block: it must succeed without a configuration, and
    // the error appears only when the handler is resolved.
    auto scope = Scope(nullptr);
    try {
        scope->Resolve<HintHandler>();
        FAIL() << "built without a configuration";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The pointer hint configuration is missing");
    }
}

}  // namespace quorvex::tests::GamePointerHintRegistrationTest

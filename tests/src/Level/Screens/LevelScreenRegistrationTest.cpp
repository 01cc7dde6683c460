/*
 * Checks what the two registration functions put into the container: a level scope with the screen
 * system and the locator handler, and a game scope with swipe detection and overlay states. Each
 * test builds a named child of a root that holds the UI root service, resolves from it, and
 * disposes it by name. Comparing repeated resolves tells shared instances from new ones, and the
 * level test also follows disposal through to the created objects.
 */
#include "Level/Screens/LevelScreenRegistration.h"

#include <memory>

#include <gtest/gtest.h>

#include "Data/Tooltips/TutorialTooltipType.h"
#include "Level/Screens/QuorvexScreenLocators.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "Level/Screens/RaidsLockedPowerupChoiceScreen.h"
#include "Level/Screens/States/GameStateEnemyIntro.h"
#include "Level/Screens/States/GameStateFtueMessage.h"
#include "Level/Screens/SwipeDetection/SwipeDetectionController.h"
#include "UI/UIRootService.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::LevelScreenRegistrationTest {

namespace {

struct LevelScreenRegistrationTest : ::testing::Test {
    platform::Runtime runtime;
    // The UI root service lives in the root, so a child scope can resolve it without registering
    // its own.
    std::shared_ptr<platform::Container> root =
        platform::Container::Build([](platform::ContainerBuilder& builder) { RegisterUIRootService(builder, nullptr); });

    // The content folder must be set before a test loads the screen configuration from it.
    void SetUp() override { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }
};

}  // namespace

TEST_F(LevelScreenRegistrationTest, TheLevelScopeGetsOneScreenSystemAndOneLocatorsHandlerForItsLife) {
    // Checked before the scope is built, because the registration lambda captures this reference
    // and passes it on.
    auto configuration = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
    ASSERT_FALSE(configuration.IsNull());
    auto level = root->CreateNamedChild("QuorvexScope", [&](platform::ContainerBuilder& builder) {
        RegisterQuorvexScreenSystem(builder, configuration);
    });
    auto system = level->Resolve<IScreenSystem>();
    ASSERT_NE(std::dynamic_pointer_cast<QuorvexScreenSystem>(system), nullptr);
    // Interface and concrete class must lead to the same object. Two registrations would give two
    // systems, each with its own set of screens.
    EXPECT_EQ(level->Resolve<QuorvexScreenSystem>(), system);
    auto* notice = system->CreateScreen<RaidsLockedPowerupChoiceScreen>();
    ASSERT_NE(notice, nullptr);

    using LocatorHandler = platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>;
    auto locators = level->Resolve<LocatorHandler>();
    EXPECT_EQ(level->Resolve<LocatorHandler>(), locators);
    auto answer = locators->Invoke({TutorialTooltipType::TutorialWelcomeToQuorvex});
    ASSERT_NE(answer.locator.Get(), nullptr);
    // A reference to the locators' instance, kept so that its end can be observed after the scope
    // is gone.
    auto copy = level->Resolve<QuorvexScreenLocatorsSystem>()->instance();

    // Disposing the scope destroys the created screens and the locators' copy.
    platform::ObjectRef<RaidsLockedPowerupChoiceScreen> created(notice);
    // The raw notice pointer must not be used after this. The object references can still be asked
    // and report null once their objects are destroyed, which is checked after one frame.
    root->DisposeNamedChild("QuorvexScope");
    runtime.Step();
    EXPECT_TRUE(created.IsNull());
    EXPECT_TRUE(copy.IsNull());
}

TEST_F(LevelScreenRegistrationTest, TheGameScopeGetsOneSwipeDetectorAndNewOverlayStatesPerPush) {
    // The scope gets a click message broker before the game services. One broker answers both for
    // the subscriber interface and for its own type.
    auto game = root->CreateNamedChild("GameScope", [](platform::ContainerBuilder& builder) {
        builder.RegisterInstance<platform::ISubscriber<ButtonClickedMessage>>(
            std::make_shared<platform::Broker<ButtonClickedMessage>>())
            .AsSelf();
        RegisterLevelScreenGameServices(builder);
    });
    auto swipes = game->Resolve<ISwipeDetectionController>();
    ASSERT_NE(std::dynamic_pointer_cast<SwipeDetectionController>(swipes), nullptr);
    EXPECT_EQ(game->Resolve<ISwipeDetectionController>(), swipes);
    // Each resolve gives a new state. Both results are alive while they are compared, so a reused
    // address cannot make them look equal.
    EXPECT_NE(game->Resolve<GameStateEnemyIntro>(), game->Resolve<GameStateEnemyIntro>());
    EXPECT_NE(game->Resolve<GameStateFtueMessage>(), nullptr);
    root->DisposeNamedChild("GameScope");
}

}  // namespace quorvex::tests::LevelScreenRegistrationTest

/*
 * Checks the level's screen system and its locator service against the configuration loaded from
 * the content folder. The system maps a class name to a template through a table of rows, creates
 * screens from those templates and finds or disposes them by type. The tests walk that table, try
 * classes outside it, and ask the locator service for known and unknown contexts. Destruction is
 * checked after a runtime step, not directly after the call that requests it.
 */
#include "Level/Screens/QuorvexScreenSystem.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Tooltips/TutorialTooltipType.h"
#include "Level/Screens/QuorvexScreenLocators.h"
#include "Level/Screens/RaidsLockedPowerupChoiceScreen.h"
#include "UI/UIRootService.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/TypeName.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"

namespace fixtures {

// A screen that only the hub knows.
class HubOnlyLevelScreen final : public quorvex::MenuScreen {
protected:
    // Empty overrides make the class concrete, so it can be passed to CreateScreen.
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace fixtures

using namespace quorvex;

namespace {

struct LevelScreensFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<UIRootService> uiRoot = std::make_shared<UIRootService>(nullptr);
    platform::ObjectRef<QuorvexScreenConfiguration> configuration;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        configuration = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
        // The tests read templates through this reference, so a failed load stops them here.
        ASSERT_FALSE(configuration.IsNull());
    }

    // Builds a system with only the configuration and the UI root. The caller ends it with
    // Dispose() when it has made screens or wants an orderly end.
    std::shared_ptr<QuorvexScreenSystem> MakeSystem() {
        return std::make_shared<QuorvexScreenSystem>(configuration, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, uiRoot);
    }
};

}  // namespace

TEST_F(LevelScreensFixture, TheContentConfigurationCreatesFindsAndDisposesAnInLevelScreen) {
    auto system = MakeSystem();
    // Looking up a screen does not create it: the answer is null until CreateScreen has run.
    EXPECT_EQ(system->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
    auto* screen = system->CreateScreen<RaidsLockedPowerupChoiceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name, "RaidsLockedPowerupChoiceScreen");
    EXPECT_EQ(system->GetScreen<RaidsLockedPowerupChoiceScreen>(), screen);
    // After this the raw pointer must not be used. The lookup is repeated after a step and must
    // give null again, not the old screen.
    system->DisposeScreen(screen);
    runtime.Step();
    EXPECT_EQ(system->GetScreen<RaidsLockedPowerupChoiceScreen>(), nullptr);
    // Every listed class is known and answers with its content template, none when unauthored.
    for (const auto& row : QuorvexScreenSystem::Rows())
        EXPECT_EQ(system->TemplateOf(row.screenClass), (configuration.Get()->*row.field).Get()) << row.screenClass;
    system->Dispose();
}

// A level that reaches an overlay without its template fails there; the welcome screen is not
// authored yet.
TEST_F(LevelScreensFixture, EveryLevelScreenHasAContentTemplateCarryingItsClass) {
    auto system = MakeSystem();
    for (const auto& row : QuorvexScreenSystem::Rows()) {
        SCOPED_TRACE(std::string(row.screenClass));
        const platform::GameObject* screenTemplate = system->TemplateOf(row.screenClass);
        // Only the welcome screen may lack a template. Once it has one, it goes through the same
        // checks as the others.
        if (!screenTemplate && row.screenClass == "quorvex::WelcomeToQuorvexScreen") continue;
        ASSERT_NE(screenTemplate, nullptr);
        const MenuScreen* screen = screenTemplate->GetComponent<MenuScreen>();
        ASSERT_NE(screen, nullptr);
        // typeid on the dereferenced pointer gives the dynamic class, not MenuScreen, so a
        // template that carries some other screen's component fails. The row's text must match the
        // full name with its namespace.
        EXPECT_EQ(platform::Demangle(typeid(*screen).name()), row.screenClass);
    }
    system->Dispose();
}

TEST_F(LevelScreensFixture, AClassOutsideTheLevelTableIsAnUndefinedGameScreenAndNothingIsCreated) {
    auto system = MakeSystem();
    // A plain try block is used because the exact message is compared, which EXPECT_THROW alone
    // does not offer. The message carries the full class name.
    try {
        system->CreateScreen<fixtures::HubOnlyLevelScreen>();
        FAIL() << "created a hub screen";
    } catch (const platform::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Undefined game screen of type fixtures::HubOnlyLevelScreen");
    }
    // The locators template is not a screen; hub screens are not the level's.
    for (const char* outside : {"quorvex::QuorvexScreenLocatorsController", "quorvex::SettingsScreen",
                                "RaidsLockedPowerupChoiceScreen"})
        EXPECT_THROW(system->TemplateOf(outside), platform::KeyNotFoundException) << outside;
    // Neither the refused creation nor the template lookups may leave a screen behind. The lookups
    // also include a known class without its namespace, which does not match.
    EXPECT_EQ(system->spawnedCount(), 0u);
}

TEST_F(LevelScreensFixture, LocatorsAnswerOnlyTheTwoLevelTooltipTypes) {
    // The service creates its own copy of the locators template, which instance() returns.
    QuorvexScreenLocatorsSystem locators(configuration->quorvexScreenLocatorsController, uiRoot);
    auto* controller = locators.instance().Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject()->name, "QuorvexScreenLocators");

    // The context is a std::any, so the service must check the held type before it can read a
    // tooltip value.
    auto ask = [&](std::any context) { return locators.Invoke(GetScreenLocatorRequest{std::move(context)}); };
    auto welcome = ask(TutorialTooltipType::TutorialWelcomeToQuorvex);
    ASSERT_NE(welcome.locator.Get(), nullptr);
    EXPECT_EQ(welcome.locator->gameObject()->name, "WelcomeLocator");
    EXPECT_TRUE(welcome.inScreenSpace);
    auto movement = ask(TutorialTooltipType::TutorialQuorvexMovement);
    ASSERT_NE(movement.locator.Get(), nullptr);
    EXPECT_EQ(movement.locator->gameObject()->name, "MovementLocator");

    // Covers other tooltip values, a plain int and an empty any. An int 0 is not a tooltip type
    // even if some enumerator has that value, so it must be answered as unknown.
    const std::vector<std::any> unknown = {TutorialTooltipType::TutorialWelcomeToMeta,
                                           TutorialTooltipType::TutorialMetaGoodLuck,
                                           TutorialTooltipType::TutorialRookieCalendarEvent, TutorialTooltipType::None,
                                           0, std::any()};
    for (size_t i = 0; i < unknown.size(); ++i) {
        auto response = ask(unknown[i]);
        // An unknown context gives a null locator instead of an exception, and the screen space
        // flag is still true.
        EXPECT_EQ(response.locator.Get(), nullptr) << "case " << i;
        EXPECT_TRUE(response.inScreenSpace) << "case " << i;
    }
}

TEST_F(LevelScreensFixture, DisposingLocatorsDestroysTheCopyOnceAndSkipsOneAlreadyGone) {
    {
        QuorvexScreenLocatorsSystem locators(configuration->quorvexScreenLocatorsController, uiRoot);
        // Kept from before the disposal, so it can show that the object itself is gone.
        auto copy = locators.instance();
        locators.Dispose();
        runtime.Step();
        EXPECT_TRUE(copy.IsNull());
        // The second call finds nothing left to destroy and must do nothing.
        EXPECT_NO_THROW(locators.Dispose());
    }
    QuorvexScreenLocatorsSystem locators(configuration->quorvexScreenLocatorsController, uiRoot);
    // Destroys the copy from outside, as happens when its parent goes first. Dispose() must then
    // cope with a reference that has become null.
    platform::Object::Destroy(locators.instance()->gameObject());
    runtime.Step();
    EXPECT_NO_THROW(locators.Dispose());
    // Even a known tooltip type gets a null locator once the copy is gone, so callers have to
    // check the answer.
    EXPECT_EQ(locators.Invoke(GetScreenLocatorRequest{TutorialTooltipType::TutorialWelcomeToQuorvex}).locator.Get(),
              nullptr);
}

/*
 * Checks that the game's screen system maps a screen class, by its full name, to its own template
 * field in GameScreenConfiguration. The Rows table drives both the test with made-up templates and
 * the test with the shipped configuration. The other tests cover classes the map lacks and a
 * system registered in a container scope, before and after that scope is disposed.
 */
#include "Game/Screens/GameScreenSystem.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Screens/GameScreenRegistration.h"
#include "UI/UIRootService.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"

namespace fixtures {

// A screen of the hub's own table.
class HubOnlyScreen final : public quorvex::MenuScreen {
protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace fixtures

using namespace quorvex;
using C = GameScreenConfiguration;

namespace {

// Pairs a class name with a pointer to its configuration field, so one loop can fill or check all
// the fields. fieldName doubles as the name of the template object placed in that field.
struct Row {
    const char* screenClass;
    GameScreenConfiguration::Template GameScreenConfiguration::*field;
    const char* fieldName;
};

// The pairs are spelled out because a field can't be derived from its class: GenericRewardScreen
// uses gameScreenResourceHud, and some fields end in Prefab while others don't. A new game screen
// needs a row here, the new count in the first test and, once its template is in the content, an
// entry in the authored set.
const Row Rows[] = {
    {"quorvex::SettingsScreen", &C::settingScreenPrefab, "settingScreenPrefab"},
    {"quorvex::StoreScreen", &C::storeScreenPrefab, "storeScreenPrefab"},
    {"quorvex::GenericRewardScreen", &C::gameScreenResourceHud, "gameScreenResourceHud"},
    {"quorvex::ExtraEnergyScreen", &C::extraEnergyScreenPrefab, "extraEnergyScreenPrefab"},
    {"quorvex::MetaFeatureUnlockScreen", &C::metaFeatureUnlockScreenPrefab, "metaFeatureUnlockScreenPrefab"},
    {"quorvex::TermsAndPrivacyScreen", &C::termsAndPrivacyScreenPrefab, "termsAndPrivacyScreenPrefab"},
    {"quorvex::RateUsScreen", &C::rateUsScreenPrefab, "rateUsScreenPrefab"},
    {"quorvex::IntroCutsceneScreen", &C::introCutsceneScreenPrefab, "introCutsceneScreenPrefab"},
    {"quorvex::MapsListScreen", &C::mapListScreenPrefab, "mapListScreenPrefab"},
    {"quorvex::RateUsGoodReviewScreen", &C::rateUsGoodReviewScreen, "rateUsGoodReviewScreen"},
    {"quorvex::RateUsBadReviewScreen", &C::rateUsBadReviewScreen, "rateUsBadReviewScreen"},
    {"quorvex::QuitScreen", &C::quitScreen, "quitScreen"},
    {"quorvex::NoInternetScreen", &C::noInternetScreen, "noInternetScreen"},
    {"quorvex::ChaptersMapScreen", &C::chaptersMapScreen, "chaptersMapScreen"},
    {"quorvex::CharacterScreen", &C::characterScreen, "characterScreen"},
    {"quorvex::TrialsScreen", &C::trialsScreen, "trialsScreen"},
    {"quorvex::TrialsScreenInfo", &C::trialsScreenInfo, "trialsScreenInfo"},
    {"quorvex::EvolveScreen", &C::evolveScreen, "evolveScreen"},
    {"quorvex::EvolveOutOfResource", &C::evolveOutOfResourceScreen, "evolveOutOfResourceScreen"},
    {"quorvex::GearInfoScreen", &C::gearInfoScreen, "gearInfoScreen"},
    {"quorvex::SecretsScreen", &C::secretsScreen, "secretsScreen"},
    {"quorvex::SecretFoundScreen", &C::secretFoundScreen, "secretFoundScreen"},
    {"quorvex::MergeGearScreen", &C::mergeGearScreen, "mergeGearScreen"},
    {"quorvex::ChooseFileSaveScreen", &C::chooseFileSaveScreen, "chooseFileSaveScreen"},
    {"quorvex::ProfileScreen", &C::profileScreenPrefab, "profileScreenPrefab"},
    {"quorvex::LeaderboardScreen", &C::leaderboardScreenPrefab, "leaderboardScreenPrefab"},
    {"quorvex::PatrolScreen", &C::patrolScreenPrefab, "patrolScreenPrefab"},
    {"quorvex::QuickPatrolScreen", &C::quickPatrolScreenPrefab, "quickPatrolScreenPrefab"},
};

struct GameScreenFixture : ::testing::Test {
    // Declared first so that it is destroyed last, after the configuration and the templates that
    // were created while it was running.
    platform::Runtime runtime;
    std::shared_ptr<GameScreenConfiguration> configuration = std::make_shared<GameScreenConfiguration>();
    // Keeps the detached objects alive for the whole test, since TemplateOf hands out plain
    // pointers that own nothing.
    std::vector<std::shared_ptr<platform::GameObject>> templates;

    // The null collaborators are enough because these tests only look templates up or take paths
    // that end before a screen is built. A test that really creates a screen would need real ones.
    // Set the configuration's fields before calling this, as the first test does.
    std::shared_ptr<GameScreenSystem> MakeSystem() {
        return std::make_shared<GameScreenSystem>(configuration, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, std::make_shared<UIRootService>(nullptr));
    }
};

}  // namespace

TEST_F(GameScreenFixture, EachGameScreenClassHasItsOwnTemplateField) {
    // Each field gets an object named after the field itself, so an entry wired to the wrong field
    // shows up as a wrong name and not just as some non-null template.
    for (const Row& row : Rows) {
        templates.push_back(platform::GameObject::CreateDetached(row.fieldName));
        (*configuration).*row.field = templates.back();
    }
    auto system = MakeSystem();
    // Runs only after all fields are filled, so a mix-up such as TrialsScreen answering with
    // trialsScreenInfo finds an object and fails on its name.
    for (const Row& row : Rows) {
        const platform::GameObject* found = system->TemplateOf(row.screenClass);
        // Fatal, because the next line reads the name through this pointer.
        ASSERT_NE(found, nullptr) << row.screenClass;
        EXPECT_EQ(found->name, row.fieldName) << row.screenClass;
    }
    // Guards the table itself: a row dropped by accident would otherwise just shrink what the
    // loops check.
    EXPECT_EQ(std::size(Rows), 28u);
}

TEST_F(GameScreenFixture, AScreenClassOfAnotherScopeIsAnUndefinedGameScreen) {
    // All template fields are null here, which lets the test tell a known class without a template
    // from an unknown class.
    auto system = MakeSystem();
    try {
        // The class is a proper MenuScreen, so it compiles; the refusal comes at run time, from
        // its name not being in the system's map.
        system->CreateScreen<fixtures::HubOnlyScreen>();
        FAIL() << "created a hub screen";
    } catch (const platform::KeyNotFoundException& error) {
        // The message carries the name with its namespace, the same form the lookup uses.
        EXPECT_STREQ(error.what(), "Undefined game screen of type fixtures::HubOnlyScreen");
    }
    // Exact names only: neither a namespace-less nor a longer name matches.
    EXPECT_THROW(system->TemplateOf("SettingsScreen"), platform::KeyNotFoundException);
    EXPECT_THROW(system->TemplateOf("quorvex::SettingsScreenInfo"), platform::KeyNotFoundException);
    // A known class whose field is null answers null without throwing, so callers have two
    // outcomes to handle: the exception for an unknown class and null for an unset template.
    EXPECT_EQ(system->TemplateOf("quorvex::SettingsScreen"), nullptr);
    // The refused creation must leave nothing behind that counts as spawned.
    EXPECT_EQ(system->spawnedCount(), 0u);
}

TEST_F(GameScreenFixture, TheGameScopeRegistrationBuildsOneSystemDisposedWithTheScope) {
    // The UI root service is registered in the root and the screen system in the named child, so
    // disposing the child ends the screen system while the root lives on.
    auto root = platform::Container::Build(
        [](platform::ContainerBuilder& builder) { RegisterUIRootService(builder, nullptr); });
    auto game = root->CreateNamedChild("GameScope", [&](platform::ContainerBuilder& builder) {
        RegisterGameScreenSystem(builder, configuration);
    });
    auto system = game->Resolve<IScreenSystem>();
    ASSERT_NE(std::dynamic_pointer_cast<GameScreenSystem>(system), nullptr);
    // Asking for the interface and for the concrete class must give the same object; two instances
    // would each keep their own record of screens.
    EXPECT_EQ(game->Resolve<GameScreenSystem>(), system);

    // Live, the system refuses a screen it did not make; disposed, it ignores it.
    auto* stray = platform::GameObject::Create("Stray")->AddComponent<fixtures::HubOnlyScreen>();
    EXPECT_THROW(system->DisposeScreen(stray), platform::InvalidOperationException);
    root->DisposeNamedChild("GameScope");
    // The shared pointer still held here keeps the object valid after its scope is disposed, so
    // this calls a disposed system and not a destroyed one. Code that closes a screen late, during
    // teardown, relies on this being a quiet no-op.
    EXPECT_NO_THROW(system->DisposeScreen(stray));
}

TEST_F(GameScreenFixture, TheContentConfigurationNamesEveryTemplateField) {
    // Must come before the load, which looks for the configuration under this root.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto loaded = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
    // Fatal, because the name check and the system below both use the loaded object.
    ASSERT_FALSE(loaded.IsNull());
    EXPECT_EQ(loaded->name, "GameScreenConfiguration");
    // Built directly instead of through MakeSystem, which would pass the fixture's empty
    // configuration.
    GameScreenSystem system(loaded, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            std::make_shared<UIRootService>(nullptr));
    // The screens whose templates are authored so far; the configuration leaves the others null.
    const std::set<std::string> authored{"quorvex::IntroCutsceneScreen",     "quorvex::NoInternetScreen", "quorvex::StoreScreen",
                                         "quorvex::CharacterScreen",
                                         "quorvex::ChooseFileSaveScreen",    "quorvex::EvolveOutOfResource",
                                         "quorvex::MetaFeatureUnlockScreen", "quorvex::GenericRewardScreen",
                                         "quorvex::GearInfoScreen",          "quorvex::MergeGearScreen",
                                         "quorvex::PatrolScreen",            "quorvex::QuickPatrolScreen",
                                         "quorvex::TrialsScreenInfo",        "quorvex::ChaptersMapScreen",
                                         "quorvex::MapsListScreen",          "quorvex::SettingsScreen",
                                         "quorvex::LeaderboardScreen",       "quorvex::ProfileScreen",
                                         "quorvex::QuitScreen",              "quorvex::TermsAndPrivacyScreen",
                                         "quorvex::RateUsScreen",            "quorvex::RateUsGoodReviewScreen",
                                         "quorvex::RateUsBadReviewScreen",   "quorvex::SecretsScreen",
                                         "quorvex::SecretFoundScreen",       "quorvex::ExtraEnergyScreen",
                                         "quorvex::EvolveScreen",            "quorvex::TrialsScreen"};
    // Compares both ways: a listed class without a template fails, and so does a template for a
    // class that isn't listed. The set currently names all 28 classes in Rows, so each lookup has
    // to find one. A name in the set that has no row is never looked at.
    for (const Row& row : Rows)
        EXPECT_EQ(system.TemplateOf(row.screenClass) != nullptr, authored.count(row.screenClass) == 1) << row.screenClass;
}

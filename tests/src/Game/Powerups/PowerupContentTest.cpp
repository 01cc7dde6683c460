/*
 * Checks the repository's own power-up assets rather than hand-made data. The first test starts
 * every configured effect at every configured level in a scene with enemies and lets them run
 * together. The second cross-checks the rules, definitions, effects and chapter requirements,
 * which refer to one another by PowerupId. Both set the content root before loading, and failures
 * name the offending id so that a broken asset entry can be found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "support/RepoContent.h"

#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Game/Powerups/PowerupConfiguration.h"
#include "Game/Powerups/PowerupInitializerSystem.h"
#include "Game/Powerups/PowerupSystemConfiguration.h"
#include "PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace {

class PowerupContent : public ::testing::Test, public PowerupScene {};

// Every configured effect of content comes up with its controller and runs among enemies.
TEST_F(PowerupContent, EveryConfiguredEffectStartsAndRunsAmongEnemies) {
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    auto rootTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Powerups/Effects/PowerupRoot");
    ASSERT_TRUE(configuration);
    ASSERT_TRUE(rootTemplate);
    // An exact count, so adding or removing an effect in the asset means changing this number too.
    EXPECT_EQ(configuration->powerupsDict.Count(), 22u);

    auto levelState = std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(),
                                                   std::make_shared<LevelRelatedData>(),
                                                   std::make_shared<PowerupRelatedData>());
    auto initializer = std::make_shared<PowerupInitializerSystem>(services, configuration.Lock(), nullptr, nullptr,
                                                                  rootTemplate);
    // The player transform and level state are handed over before Initialize, and both calls come
    // before the first InitializePowerup.
    initializer->Inject(player->transform(), nullptr, levelState);
    initializer->Initialize();
    // Lays out 12 enemies in a grid of four columns and three rows around the origin. For i = 5
    // the position is x = 1 - 1.5 = -0.5 and y = 1 - 1 = 0.
    for (int i = 0; i < 12; ++i) MakeEnemy({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0}, 1e6f);

    const auto& effects = configuration->powerupsDict;
    for (size_t i = 0; i < effects.Count(); ++i) {
        const PowerupId id = effects.Keys()[i];
        // The levels of one effect are started one after another with no time passing between
        // them, so each start must leave the effect at the new level right away.
        for (PowerupLevel level : effects.Values()[i].powerupPrefabsDict.Keys()) {
            EXPECT_NO_THROW(initializer->InitializePowerup(id, level)) << ToString(id) << " " << ToString(level);
            // Looked up again after each start, so the check uses the object that belongs to the
            // level just set and not one kept from an earlier level.
            platform::GameObject* effect = initializer->GetPowerupObject(id);
            ASSERT_NE(effect, nullptr) << ToString(id);
            auto* controller = effect->FindInChildren<ActivePowerupComponentCore>(true);
            ASSERT_NE(controller, nullptr) << ToString(id);
            EXPECT_EQ(controller->GetPowerupLevel(), level) << ToString(id);
        }
        // Lets the effect run before the next one joins. Earlier effects are not destroyed here,
        // so the later ones run beside them.
        Advance(0.5);
    }
    Advance(3.0);
    size_t hits = 0;
    for (auto* enemy : platform::GameObject::FindAllActive<RecordingEnemy>()) hits += enemy->hits.size();
    // The hits are summed over all active enemies and all effects. This shows that damage arrives
    // at all, not that every single effect deals some.
    EXPECT_GT(hits, 0u);
    EXPECT_FALSE(sounds->played.empty());
    for (PowerupId id : effects.Keys()) {
        // The effects go before the scene is finished with the player. An id whose effect object
        // is already gone gives null and is skipped.
        if (auto* effect = initializer->GetPowerupObject(id)) platform::Object::Destroy(effect);
    }
    Finish(player);
}

// Every evolution's rule names an active with an effect of its own and a passive, and every
// defined power-up has a chapter from which it is offered.
TEST(PowerupConfigurationContent, RulesPairEvolutionsWithAnActiveAndAPassive) {
    // Declared first so that it outlives the asset references below, which are destroyed before
    // it.
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<PowerupConfiguration>("Powerups/PowerupConfiguration");
    auto effects = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    ASSERT_TRUE(configuration);
    const auto& definitions = configuration->powerupDefinitionsDict;
    const auto& rules = configuration->powerupRulesDict;
    for (size_t i = 0; i < rules.Count(); ++i) {
        const PowerupId evolution = rules.Keys()[i];
        const RuleData& rule = rules.Values()[i];
        // The key of a rule is the evolution itself, while the rule's value holds the two
        // ingredients. The evolution's id is printed in all three checks, since it identifies the
        // rule.
        EXPECT_EQ(definitions.At(evolution).powerupType, PowerupType::Evolution) << ToString(evolution);
        EXPECT_EQ(definitions.At(rule.activePowerupId).powerupType, PowerupType::Active) << ToString(evolution);
        EXPECT_EQ(definitions.At(rule.passivePowerupId).powerupType, PowerupType::Passive) << ToString(evolution);
        // WeaponEvolutionPowerup is exempt from both effect checks: neither it nor the active
        // power-up in its rule has to appear in the effect configuration.
        if (evolution != PowerupId::WeaponEvolutionPowerup) {
            EXPECT_TRUE(effects->powerupsDict.ContainsKey(evolution)) << ToString(evolution);
            EXPECT_TRUE(effects->powerupsDict.ContainsKey(rule.activePowerupId)) << ToString(evolution);
        }
    }
    // Tests that an entry exists for each defined id; the chapter values in it are not examined.
    for (PowerupId id : definitions.Keys()) EXPECT_TRUE(configuration->powerupChapterRequirements.ContainsKey(id)) << ToString(id);
    EXPECT_FALSE(definitions.ContainsKey(PowerupId::VellicPurple));
    EXPECT_EQ(configuration->activePowerupSpritesByLevel.size(), 3u);
    EXPECT_EQ(configuration->passivePowerupSpritesByLevel.size(), 3u);
}

}  // namespace

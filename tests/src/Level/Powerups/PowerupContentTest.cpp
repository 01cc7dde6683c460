/*
 * Loads the real power-up content of the repository and checks that the code can work with it. One
 * test starts the configured effects level by level among enemies and lets them run together. The
 * other two read the configuration and card templates without starting a level, looking for
 * missing references, wrong types and lists of unequal length. The content root must be set before
 * the first load, and a runtime must exist by then. Most failure messages carry the power-up or
 * card kind, so that a broken asset can be found from the output.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/RepoContent.h"

#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Powerups/PowerupInitializerSystem.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "PowerupScene.h"

using namespace quorvex;
using namespace quorvex::powerupfakes;

namespace quorvex::tests::PowerupContentTest {

namespace {

class PowerupContent : public ::testing::Test, public PowerupScene {};

// Every configured effect of content comes up with its controller and runs among enemies.
TEST_F(PowerupContent, EveryConfiguredEffectStartsAndRunsAmongEnemies) {
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    auto rootTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Powerups/Effects/PowerupRoot");
    ASSERT_TRUE(configuration);
    ASSERT_TRUE(rootTemplate);
    // A fixed count, so adding or removing a configured effect means changing this number too.
    EXPECT_EQ(configuration->powerupsDict.Count(), 22u);

    auto levelState = std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(),
                                                   std::make_shared<LevelRelatedData>(),
                                                   std::make_shared<PowerupRelatedData>());
    auto initializer = std::make_shared<PowerupInitializerSystem>(services, configuration.Lock(), nullptr, nullptr,
                                                                  rootTemplate);
    // The player's transform and the level state go in before Initialize, and both calls come
    // before the first InitializePowerup.
    initializer->Inject(player->transform(), levelState);
    initializer->Initialize();
    // Lays out twelve enemies in three rows of four around the origin. The integer division picks
    // the row: i = 7 gives x = 3 - 1.5 = 1.5 and y = 1 - 1 = 0.
    for (int i = 0; i < 12; ++i) MakeEnemy({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0}, 1e6f);

    const auto& effects = configuration->powerupsDict;
    // Keys and Values are read with the same index, so entry i of one belongs to entry i of the
    // other.
    for (size_t i = 0; i < effects.Count(); ++i) {
        const PowerupId id = effects.Keys()[i];
        // Goes through the configured levels of one power-up in turn, without removing it in
        // between, so later levels are applied as upgrades to an effect already present.
        for (PowerupLevel level : effects.Values()[i].powerupPrefabsDict.Keys()) {
            EXPECT_NO_THROW(initializer->InitializePowerup(id, level)) << ToString(id) << " " << ToString(level);
            // Fetched again after each call, so the test does not assume that the object of the
            // previous level is still the one in use.
            platform::GameObject* effect = initializer->GetPowerupObject(id);
            ASSERT_NE(effect, nullptr) << ToString(id);
            auto* controller = effect->FindInChildren<ActivePowerupComponentCore>(true);
            ASSERT_NE(controller, nullptr) << ToString(id);
            EXPECT_EQ(controller->GetPowerupLevel(), level) << ToString(id);
        }
        // Nothing is destroyed inside the loop, so effects started earlier go on running beside
        // the later ones. With 22 effects this adds up to 11, and the final 3 gives the last ones
        // time to act.
        Advance(0.5);
    }
    Advance(3.0);
    // Adds up the hits over all active enemies. A positive total shows that something struck, not
    // that each effect did.
    size_t hits = 0;
    for (auto* enemy : platform::GameObject::FindAllActive<RecordingEnemy>()) hits += enemy->hits.size();
    EXPECT_GT(hits, 0u);
    EXPECT_FALSE(sounds->played.empty());
    // The effects are removed before the scene is finished. The lookup may give null, in which
    // case there is nothing to destroy.
    for (PowerupId id : effects.Keys()) {
        if (auto* effect = initializer->GetPowerupObject(id)) platform::Object::Destroy(effect);
    }
    Finish(player);
}

// Every evolution's rule names an active with an effect of its own and a passive, and every
// defined power-up has a chapter from which it is offered.
TEST(PowerupConfigurationContent, RulesPairEvolutionsWithAnActiveAndAPassive) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<PowerupConfiguration>("Powerups/PowerupConfiguration");
    auto effects = platform::BuiltinAssets::Load<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    ASSERT_TRUE(configuration);
    const auto& definitions = configuration->powerupDefinitionsDict;
    const auto& rules = configuration->powerupRulesDict;
    // The key of a rule is the evolution itself, and its value names the active and the passive
    // that go with it. The three types are checked so that a rule with two entries swapped fails
    // here.
    for (size_t i = 0; i < rules.Count(); ++i) {
        const PowerupId evolution = rules.Keys()[i];
        const RuleData& rule = rules.Values()[i];
        EXPECT_EQ(definitions.At(evolution).powerupType, PowerupType::Evolution) << ToString(evolution);
        EXPECT_EQ(definitions.At(rule.activePowerupId).powerupType, PowerupType::Active) << ToString(evolution);
        EXPECT_EQ(definitions.At(rule.passivePowerupId).powerupType, PowerupType::Passive) << ToString(evolution);
        // The weapon's evolution is exempt from both effect checks: neither it nor its active has
        // to appear among the configured effects.
        if (evolution != PowerupId::WeaponEvolutionPowerup) {
            EXPECT_TRUE(effects->powerupsDict.ContainsKey(evolution)) << ToString(evolution);
            EXPECT_TRUE(effects->powerupsDict.ContainsKey(rule.activePowerupId)) << ToString(evolution);
        }
    }
    for (PowerupId id : definitions.Keys()) EXPECT_TRUE(configuration->powerupChapterRequirements.ContainsKey(id)) << ToString(id);
    EXPECT_FALSE(definitions.ContainsKey(PowerupId::VellicPurple));
    // The sprite lists hold one entry for each run level. The next test takes its level count from
    // the active list, so a change here carries over to pips, flickers and reveals.
    EXPECT_EQ(configuration->activePowerupSpritesByLevel.size(), 3u);
    EXPECT_EQ(configuration->passivePowerupSpritesByLevel.size(), 3u);
}

// The choice builds a card of each kind from its template: the view on the root with the button
// the choice listens to, a pip and a flicker per run level, and players that run while the level
// is paused. Every run level and slot has its reveal.
TEST(PowerupConfigurationContent, EveryCardKindHasAWiredTemplateAndEveryLevelAndSlotAReveal) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto configuration = platform::BuiltinAssets::Load<PowerupConfiguration>("Powerups/PowerupConfiguration");
    ASSERT_TRUE(configuration);
    // Derived from the sprites and not written as a number, so the checks below test that the
    // lists agree with one another.
    const size_t levels = configuration->activePowerupSpritesByLevel.size();
    struct Kind {
        const char* name;
        platform::ObjectRef<platform::GameObject> prefab;
        // A plain function pointer is enough, because the lambdas below capture nothing. Each one
        // tests for the concrete view class, which tells an active card from a passive one
        // although both are regular cards.
        bool (*isView)(const PowerupViewComponentBase*);
    };
    const Kind kinds[] = {
        {"active", configuration->regularActivePowerupPrefab,
         [](const PowerupViewComponentBase* v) { return dynamic_cast<const PowerupViewComponentRegularActive*>(v) != nullptr; }},
        {"passive", configuration->regularPassivePowerupPrefab,
         [](const PowerupViewComponentBase* v) { return dynamic_cast<const PowerupViewComponentRegularPassive*>(v) != nullptr; }},
        {"evolution", configuration->evolutionPrefab,
         [](const PowerupViewComponentBase* v) { return dynamic_cast<const PowerupViewComponentEvolution*>(v) != nullptr; }},
        {"pack", configuration->packPrefab,
         [](const PowerupViewComponentBase* v) { return dynamic_cast<const PowerupViewComponentPack*>(v) != nullptr; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        platform::GameObject* prefab = kind.prefab.Get();
        ASSERT_NE(prefab, nullptr);
        // Looks on the root object only, so a view placed on a child would fail here.
        auto* card = prefab->GetComponent<PowerupViewComponentBase>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(kind.isView(card));
        EXPECT_NE(prefab->GetComponent<platform::Button>(), nullptr);
        EXPECT_FALSE(card->_powerupTitle.IsNull());
        EXPECT_FALSE(card->_powerupDescription.IsNull());
        EXPECT_FALSE(card->_powerupIconImage.IsNull());
        // Fatal, since the next line reads the sprite through this reference.
        ASSERT_FALSE(card->_powerupContainerImage.IsNull());
        EXPECT_FALSE(card->_powerupContainerImage->sprite.IsNull());
        EXPECT_FALSE(card->_powerupPlayableDirector.IsNull());
        // The label for new power-ups may be absent from a template. Where there is one it must
        // start hidden, so that it appears only on cards that switch it on.
        if (!card->_newPowerupNotifierText.IsNull()) {
            EXPECT_FALSE(card->_newPowerupNotifierText->gameObject()->activeSelf());
        }
        for (auto* director : prefab->FindAllInChildren<platform::PlayableDirector>(true))
            EXPECT_EQ(director->timeUpdateMode, platform::DirectorUpdateMode::UnscaledGameTime) << director->gameObject()->name;
        // Applies to active and passive cards alike. For evolution and pack the cast gives null
        // and the block is skipped.
        if (auto* regular = dynamic_cast<PowerupViewComponentRegular*>(card)) {
            EXPECT_FALSE(regular->_playableDirector.IsNull());
            // Both sizes are checked fatally because the loop below indexes the two lists by
            // level.
            ASSERT_EQ(regular->_powerupLevelList.size(), levels);
            ASSERT_EQ(regular->_levelFlickerAsset.size(), levels);
            for (size_t level = 0; level < levels; ++level) {
                ASSERT_FALSE(regular->_powerupLevelList[level].IsNull());
                // Pips start switched off, so a card built from the template shows only those
                // turned on for its level.
                EXPECT_FALSE(regular->_powerupLevelList[level]->activeSelf());
                EXPECT_FALSE(regular->_levelFlickerAsset[level].IsNull());
            }
            ASSERT_FALSE(regular->_tutorialArrow.IsNull());
            EXPECT_FALSE(regular->_tutorialArrow->activeSelf());
        }
        if (auto* passive = dynamic_cast<PowerupViewComponentRegularPassive*>(card)) {
            EXPECT_FALSE(passive->_activeRequiredTransform.IsNull());
            EXPECT_FALSE(passive->_activeRequiredLabel.IsNull());
            // The icon template must contain an image, since the icons of the required actives are
            // shown through one.
            ASSERT_FALSE(passive->_activeIconPrefab.IsNull());
            EXPECT_NE(passive->_activeIconPrefab->FindInChildren<platform::Image>(true), nullptr);
        }
        if (auto* evolution = dynamic_cast<PowerupViewComponentEvolution*>(card)) {
            EXPECT_FALSE(evolution->_playableDirector.IsNull());
            EXPECT_FALSE(evolution->_arrowFlickerAsset.IsNull());
        }
    }
    // Iterates over pointers so that the two lists are not copied. Each needs one row per run
    // level, and each row a timeline for left, middle and right, because a card can land in any of
    // these slots.
    for (const auto* reveals : {&configuration->activeRevealTimelinesByLevel, &configuration->passiveRevealTimelinesByLevel}) {
        ASSERT_EQ(reveals->size(), levels);
        for (const RevealTimelinesByPosition& row : *reveals) {
            EXPECT_FALSE(row.left.IsNull());
            EXPECT_FALSE(row.middle.IsNull());
            EXPECT_FALSE(row.right.IsNull());
        }
    }
    // Evolution and pack cards have one reveal each, whatever their slot.
    EXPECT_FALSE(configuration->evolutionRevealTimeline.IsNull());
    EXPECT_FALSE(configuration->packRevealTimeline.IsNull());
}

}  // namespace

}  // namespace quorvex::tests::PowerupContentTest

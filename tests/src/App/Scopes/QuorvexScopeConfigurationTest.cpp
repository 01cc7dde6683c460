/*
 * Loads the level's shipped configuration assets from the repository's content folder and checks
 * that their references lead to the right objects. The fixture sets the content root before a test
 * body runs, so the tests can load by asset name straight away. Links between assets are compared
 * by address, which relies on two loads of one name giving the same object. ASSERT is used mainly
 * where a later line dereferences the value, and EXPECT elsewhere, so one run can report several
 * broken links.
 */
#include "App/Scopes/QuorvexScopeConfiguration.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Run/MapChests/PickupDropChestController.h"
#include "Level/Scene/PlayerView.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::QuorvexScopeConfigurationTest {

namespace {

// The runtime is a member, so it exists before SetUp loads anything and lasts until the test body
// is done. Each test gets a fresh one.
struct QuorvexScopeConfigurationTest : ::testing::Test {
    platform::Runtime runtime;
    void SetUp() override { platform::ContentAssets::Current().SetRoot(support::RepoContentFolder()); }

    // Gives the bare address of a named asset for comparison with a reference's target. The handle
    // from Load is dropped on return, so the pointer itself keeps nothing alive.
    template <typename T>
    static T* Builtin(const char* name) {
        return platform::BuiltinAssets::Load<T>(name).Get();
    }
};

TEST_F(QuorvexScopeConfigurationTest, TheShippedScopeAssetPointsAtTheShippedLevelAssets) {
    auto scope = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    ASSERT_FALSE(scope.IsNull());
    EXPECT_EQ(scope->screenConfig.Get(), Builtin<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration"));
    EXPECT_EQ(scope->chapterConfiguration.Get(), Builtin<ChapterConfiguration>("Level/ChapterConfiguration"));
    EXPECT_EQ(scope->enemyBossConfiguration.Get(), Builtin<EnemyBossConfiguration>("Level/Boss/EnemyBossConfiguration"));
    EXPECT_EQ(scope->enemyIntroConfiguration.Get(), Builtin<EnemyIntroConfiguration>("Level/EnemyIntroConfiguration"));
    EXPECT_EQ(scope->tutorialConfiguration.Get(), Builtin<TutorialConfiguration>("Tutorial/TutorialConfiguration"));
    EXPECT_EQ(scope->cameraConfiguration.Get(), Builtin<CameraConfiguration>("Level/Camera/CameraConfiguration"));
    EXPECT_FALSE(scope->powerupRootPrefab.IsNull());
    EXPECT_EQ(scope->enemyConfiguration.Get(), Builtin<EnemyConfiguration>("Level/EnemyConfiguration"));
    EXPECT_EQ(scope->slowDownConfiguration.Get(), Builtin<SlowDownConfiguration>("Level/SlowDownConfiguration"));
    EXPECT_EQ(scope->gearPresentationConfiguration.Get(),
              Builtin<GearPresentationConfiguration>("Weapons/GearPresentationConfiguration"));

    // Fatal, because the level configuration is dereferenced just below to reach the links one
    // layer further down.
    ASSERT_FALSE(scope->quorvexConfiguration.IsNull());
    EXPECT_EQ(scope->quorvexConfiguration.Get(), Builtin<QuorvexConfiguration>("Level/QuorvexConfiguration"));
    const QuorvexConfiguration& level = *scope->quorvexConfiguration.Get();
    EXPECT_EQ(level.powerupConfiguration.Get(), Builtin<PowerupConfiguration>("Powerups/PowerupConfiguration"));
    EXPECT_EQ(level.weaponSystemConfiguration.Get(), Builtin<WeaponSystemConfiguration>("Weapons/WeaponSystemConfiguration"));
    // The player prefab is searched for a component next, so a null reference has to stop the test
    // here.
    ASSERT_FALSE(level.player.IsNull());
    // The player system takes its controller, sweep and base from the view.
    const auto* view = level.player->GetComponent<PlayerView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetPlayerController(), nullptr);
    EXPECT_NE(view->GetSweepComponent(), nullptr);
    EXPECT_NE(view->GetPlayerBase(), nullptr);
    EXPECT_EQ(level.bakedDropDataConfiguration.Get(), Builtin<BakedDropDataConfiguration>("Level/BakedDropDataConfiguration"));
    EXPECT_EQ(scope->pickupItemsConfiguration.Get(), Builtin<PickupItemsConfiguration>("Level/PickupItemsConfiguration"));
}

TEST_F(QuorvexScopeConfigurationTest, EveryPickupTemplateIsShippedAndTheMapChestOpens) {
    auto items = platform::BuiltinAssets::Load<PickupItemsConfiguration>("Level/PickupItemsConfiguration");
    ASSERT_FALSE(items.IsNull());
    // The table holds pointers to the reference fields and not copies of them, paired with the
    // field name that a failure prints.
    const std::vector<std::pair<const char*, const platform::ObjectRef<platform::GameObject>*>> templates{
        {"pickupDropChestPrefab", &items->pickupDropChestPrefab}, {"luckyChestPrefab", &items->luckyChestPrefab},
        {"bombPrefab", &items->bombPrefab},                       {"bombEffectPrefab", &items->bombEffectPrefab},
        {"coinPrefab", &items->coinPrefab},                       {"healthPrefab", &items->healthPrefab},
        {"magnetPrefab", &items->magnetPrefab},                   {"freezePrefab", &items->freezePrefab},
        {"invincibilityPrefab", &items->invincibilityPrefab},     {"attackPrefab", &items->attackPrefab},
        {"freezeParticlePrefab", &items->freezeParticlePrefab}};
    // Not fatal, so one run names each template that is missing and not just the first.
    for (const auto& [name, ref] : templates) EXPECT_NE(ref->Get(), nullptr) << name;
    auto* chest = items->pickupDropChestPrefab->GetComponent<PickupDropChestController>();
    ASSERT_NE(chest, nullptr);
    // Must stop the test when null, since the trigger flag is read through this collider on the
    // next line.
    ASSERT_NE(chest->_collider.Get(), nullptr);
    EXPECT_TRUE(chest->_collider->isTrigger);
    EXPECT_NE(chest->_playableDirector.Get(), nullptr);
}

TEST_F(QuorvexScopeConfigurationTest, EveryBakedKindHasATemplateOfItsOwnKindWithATrigger) {
    auto drops = platform::BuiltinAssets::Load<BakedDropDataConfiguration>("Level/BakedDropDataConfiguration");
    ASSERT_FALSE(drops.IsNull());
    ASSERT_NE(drops->baseDropComponent.Get(), nullptr);
    // Walks the numeric values from 0 up to and including Attack. This counts on the kinds being
    // numbered without gaps and on Attack being the last: a kind added after it would not be
    // visited until this bound moves.
    for (int32_t kind = 0; kind <= static_cast<int32_t>(BakedDropType::Attack); ++kind) {
        const auto type = static_cast<BakedDropType>(kind);
        const BakedDropComponent* drop = drops->GetTemplate(type).Get();
        ASSERT_NE(drop, nullptr) << ToString(type);
        // A lookup that answered with another kind's template would pass the null check above and
        // is caught here.
        EXPECT_EQ(drop->GetDropType(), type);
        ASSERT_NE(drop->GetCollider(), nullptr) << ToString(type);
        EXPECT_TRUE(drop->GetCollider()->isTrigger) << ToString(type);
        EXPECT_NE(drop->GetSpriteRender(), nullptr) << ToString(type);
    }
}

TEST_F(QuorvexScopeConfigurationTest, EveryPowerupCardLevelHasItsThreeSprites) {
    auto powerups = platform::BuiltinAssets::Load<PowerupConfiguration>("Powerups/PowerupConfiguration");
    ASSERT_FALSE(powerups.IsNull());
    for (const auto* levels : {&powerups->activePowerupSpritesByLevel, &powerups->passivePowerupSpritesByLevel}) {
        // An empty list would let the inner loop pass without checking a single sprite.
        ASSERT_FALSE(levels->empty());
        for (const PowerupSprites& level : *levels) {
            EXPECT_NE(level.leftSprite.Get(), nullptr);
            EXPECT_NE(level.middleSprite.Get(), nullptr);
            EXPECT_NE(level.rightSprite.Get(), nullptr);
        }
    }
}

TEST_F(QuorvexScopeConfigurationTest, BothPowerupSystemReferencesAreKeptApart) {
    auto scope = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    ASSERT_FALSE(scope.IsNull());
    auto* shipped = Builtin<PowerupSystemConfiguration>("Powerups/PowerupSystemConfiguration");
    // The scope holds one reference to this asset and the level configuration nested in it holds
    // another. Either can be changed without the other, so each is compared with the shipped asset
    // on its own.
    EXPECT_EQ(scope->powerupSystemConfiguration.Get(), shipped);
    EXPECT_EQ(scope->quorvexConfiguration->powerupSystemConfiguration.Get(), shipped);
}

}  // namespace

}  // namespace quorvex::tests::QuorvexScopeConfigurationTest

/*
 * Loads the shipped content and checks that the starter weapon works with its real data, first by
 * its wiring and then in a running fight. The first test follows the references from the loaded
 * scope to the weapon's data, prefab, peel and ranged entry. The fight tests place a zombie, start
 * combat, step the runtime and judge the outcome by the zombie's health and the peel pool, to
 * which each throw adds a peel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/scene/LayerMask.h"

#include "Data/Weapons/BananaWeaponData.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Run/Player/GearSetup.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "App/Scopes/QuorvexConfiguration.h"
#include "App/Scopes/QuorvexScopeConfiguration.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/PlayerCombatSystem.h"
#include "Level/Weapons/WeaponBananaController.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "../Enemies/System/EnemySystemWorld.h"
#include "ShippedWeaponFight.h"

using namespace quorvex;
using namespace quorvex::playerfakes;

namespace quorvex::tests::ShippedStarterWeaponTest {

namespace {

using weapons_test::LoadShippedScope;

TEST(ShippedStarterWeapon, TheGearPresentationConfigurationLoadsWithTheBananasPrefabAndData) {
    // Declared before the scope, so it is destroyed after it.
    platform::Runtime runtime;
    auto scope = LoadShippedScope();
    ASSERT_FALSE(scope.IsNull());
    ASSERT_FALSE(scope->gearPresentationConfiguration.IsNull()) << "the level needs it to start combat";
    const GearPresentationConfiguration& gear = *scope->gearPresentationConfiguration;

    auto [data, prefab] = GearSetup::GetWeaponPresentationData(gear, std::string(GearSetup::STARTER_WEAPON_ID));
    // The cast gives null when the id is paired with data of another kind, so the check covers the
    // type as well as the presence.
    const auto banana = std::dynamic_pointer_cast<const BananaWeaponData>(data);
    ASSERT_NE(banana, nullptr);
    EXPECT_TRUE(banana->baseDataByRarity.ContainsKey(GearRarityType::Common)) << "the banana is always set up as common";
    EXPECT_GT(banana->maximumDistanceForAiming, 0);
    EXPECT_GT(banana->throwSpeed, 0);
    EXPECT_GT(banana->peelDurationInSeconds, 0);
    EXPECT_GT(banana->opacityDuration, 0);
    EXPECT_GT(banana->opacityCurve.length(), 0);

    ASSERT_FALSE(prefab.IsNull());
    auto* weapon = prefab->GetComponent<WeaponBananaController>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_FALSE(weapon->_bananaPeelPrefab.IsNull());
    const BananaPeelController& peel = *weapon->_bananaPeelPrefab;
    EXPECT_FALSE(peel._splashParticle.IsNull());
    EXPECT_FALSE(peel._bananaSpriteRenderer.IsNull());
    // The peel slows what walks onto it: a trigger on a layer that meets the enemies.
    auto* area = peel.gameObject()->GetComponent<platform::CircleCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger);
    const int32_t layer = peel.gameObject()->layer();
    EXPECT_TRUE(platform::CollisionMatrix::FromContent().Collides(layer, platform::LayerMask::NameToLayer("Enemies")));

    // Its damage and rhythm come from the weapon system's ranged entry of the same name.
    ASSERT_FALSE(scope->quorvexConfiguration.IsNull());
    ASSERT_FALSE(scope->quorvexConfiguration->weaponSystemConfiguration.IsNull());
    const WeaponSystemConfiguration& weapons = *scope->quorvexConfiguration->weaponSystemConfiguration;
    // The lookup goes by name, rarity and level, so the entry must exist for this exact
    // combination.
    EXPECT_NO_THROW(weapons.Ranged(GearSetup::STARTER_WEAPON_ID, GearRarityType::Common, PresentationWeaponLevel::Level1));
}

// The starter weapon's run: the tutorial equips the "bananagun" with the weapon configuration's sprite.
struct ShippedStarterWeaponFight : weapons_test::ShippedWeaponFight {
    void SetUp() override {
        // The base fixture goes first, since the player is initialized on top of it.
        ShippedWeaponFight::SetUp();
        InitializePlayer(GearSetup::STARTER_WEAPON_ID);
    }
    // Reads through the loaded scope, so it can only be called once the configuration is there.
    WeaponSprites BananaGunSprites() const {
        return std::vector<platform::ObjectRef<platform::Sprite>>{
            scope->quorvexConfiguration->weaponSystemConfiguration->bananaGunSprite};
    }
};

TEST_F(ShippedStarterWeaponFight, TheStarterBananaKillsAShippedZombieInRangeWithinAFewSeconds) {
    struct Case {
        const char* what;
        std::vector<EquippedGearData> equipped;
        std::vector<PlayerStateGearData> owned;
    };
    // The tutorial equips the starter weapon by its id; a profile equips its owned "bananagun" record.
    const WeaponSprites sprites = BananaGunSprites();
    ASSERT_FALSE(sprites->front().IsNull()) << "the weapon configuration ships the banana's sprite";
    // In the first case the equipped id is the weapon id itself and nothing is owned. In the
    // second it equals the first field of the owned record, and that record names "bananagun".
    const std::vector<Case> cases = {
        {"tutorial", {{GearType::Weapon, "bananagun", sprites, false}}, {}},
        {"owned record",
         {{GearType::Weapon, "0b6f3c2e-5d41-4a8e-9f1a-2c7d9e4b8a10", sprites, false}},
         {{"0b6f3c2e-5d41-4a8e-9f1a-2c7d9e4b8a10", "bananagun", "common", "Weapon", "plant", 1, true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass cancelled its source, and a cancelled source stays cancelled, so each
        // case needs a new one before combat starts.
        levelCts = platform::CancellationTokenSource();
        EnemyBehaviourBase* zombie = Zombie({1.5f, 0.5f, 0});
        ASSERT_NE(zombie, nullptr);
        // Checks for full health before combat starts, so that the damage seen later comes from
        // this case.
        ASSERT_FLOAT_EQ(zombie->GetEnemyHealth(), shippedZombieHealth);
        ASSERT_NO_THROW(StartCombat(c.equipped, c.owned));
        auto* banana = dynamic_cast<WeaponBananaController*>(player->weapon().GetCurrentWeapon().Get());
        ASSERT_NE(banana, nullptr) << "the shipped prefab sets up as the banana";
        platform::Transform* hand = scene->playerView->GetRangeWeaponSlot();
        ASSERT_NE(hand, nullptr) << "the shipped player holds it in a slot";

        int frames = 0;
        // Steps until the zombie dies or 3 seconds of game time have passed. A zombie that
        // survives ends the loop at the cap and fails the checks below instead of hanging the
        // test.
        while (!zombie->IsEnemyDead() && frames < static_cast<int>(3.0 / Dt)) {
            runtime.Step(Dt);
            ++frames;
        }
        EXPECT_TRUE(zombie->IsEnemyDead()) << "health left " << zombie->GetEnemyHealth();
        // Each throw drops a peel that lasts past the next throw: the pool counts the throws.
        const size_t throws = banana->GetPeelPool().size();
        EXPECT_GE(throws, 1u);
        EXPECT_LE(throws, 2u) << "a basic enemy takes one or two hits at base attack";
        // Tighter than the loop's cap: a kill at 2.7 seconds would end the loop normally but fail
        // here.
        EXPECT_LT(frames * Dt, 2.5) << "two throws a cooldown of about a second apart";
        // The loop stops on the frame of the death. This second lets the dying finish and the
        // banana return before both are checked.
        Seconds(1);
        EXPECT_EQ(LiveWithId("zombiebasic"), 0) << "the dead zombie leaves the list after dying";
        EXPECT_EQ(banana->transform()->parent(), hand) << "the thrown banana comes back to the hand";

        // Ends this case's combat, then runs half a second so that it can wind down before the
        // next case uses the same player and scene.
        levelCts.Cancel();
        Seconds(0.5);
    }
}

TEST_F(ShippedStarterWeaponFight, AZombieOutOfTheAimingRangeIsNotThrownAt) {
    // Taken from the shipped data, so the test still places the zombie out of range when the
    // distance is tuned.
    const float range = scope->gearPresentationConfiguration->bananaWeaponData->maximumDistanceForAiming;
    EnemyBehaviourBase* zombie = Zombie({range + 3.0f, 0, 0});
    ASSERT_NE(zombie, nullptr);
    StartCombat({{GearType::Weapon, "bananagun", BananaGunSprites(), false}}, {});
    auto* banana = dynamic_cast<WeaponBananaController*>(player->weapon().GetCurrentWeapon().Get());
    ASSERT_NE(banana, nullptr);
    // Puts the zombie back at its starting distance, so any movement during the start of combat
    // doesn't count. To come into range within the half second below it would have to cover 3
    // units, a speed of 6 units per second.
    zombie->transform()->SetPosition({range + 3.0f, 0, 0});
    Seconds(0.5);
    EXPECT_FLOAT_EQ(zombie->GetEnemyHealth(), shippedZombieHealth);
    // Full health alone would also fit a throw that missed; the empty pool shows that nothing was
    // thrown.
    EXPECT_TRUE(banana->GetPeelPool().empty());
}

}  // namespace

}  // namespace quorvex::tests::ShippedStarterWeaponTest

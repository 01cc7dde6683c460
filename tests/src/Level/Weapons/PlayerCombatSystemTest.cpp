/*
 * Checks the player's combat rules one at a time: the level a weapon gets, the damage a hit deals,
 * the enemies a melee attack reaches and the arm angles that fall in a dead zone. Most tests use a
 * CombatRig, whose fakes replace stats, random draws and sounds, so expected amounts can be worked
 * out by hand from a base damage of 40 and a critical chance of 0.1. A test fills the
 * configuration, equips a weapon, calls the hit or attack method directly and reads what the
 * enemies and the sound list recorded.
 */
#include "Level/Weapons/PlayerCombatSystem.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"

#include "Data/Powerups/PowerupRelatedData.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/PlayerTargeting.h"
#include "Level/Weapons/WeaponBatController.h"
#include "Level/Weapons/WeaponComponentMelee.h"
#include "Level/Weapons/WeaponPistolController.h"
#include "Level/Weapons/WeaponShotgunController.h"
#include "WeaponFakes.h"
#include "WeaponTestScene.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::PlayerCombatSystemTest {

namespace {

// Only the powerup part is filled; the player and level parts stay at their defaults, since the
// level choice is tested against the powerup list alone.
std::shared_ptr<LevelState> StateWith(std::vector<PowerupLevelStateData> list) {
    auto powerups = std::make_shared<PowerupRelatedData>();
    powerups->powerupLevelStateDataList = std::move(list);
    auto state = std::make_shared<LevelState>(std::make_shared<PlayerRelatedData>(),
                                              std::make_shared<LevelRelatedData>(), std::move(powerups));
    return state;
}

// Fills Level1 only, the level a weapon gets when Equip is given no saved state. The shotgun test
// starts from this table too.
RangedLevelTable PistolLevels(float damagePercentage, float critBonus) {
    RangedLevelTable levels;
    RangedWeaponParameters parameters;
    parameters.damagePercentageOfBase = damagePercentage;
    parameters.additionalCriticalChancePercentage = critBonus;
    parameters.magazineSize = 6;
    parameters.negativeCdrPercentage = 0.2f;
    levels.Set(PresentationWeaponLevel::Level1, parameters);
    return levels;
}

// The rig and the combat system share the fakes and configuration objects, so a test can change a
// stat, queue draws or add an entry after the constructor has run and the system still sees it.
struct CombatRig : WeaponScene {
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::shared_ptr<fakes::RandomSource> random = fakes::QueuedUnitDraws();
    std::shared_ptr<WeaponSystemConfiguration> config = std::make_shared<WeaponSystemConfiguration>();
    std::shared_ptr<GearPresentationConfiguration> gear = std::make_shared<GearPresentationConfiguration>();
    std::shared_ptr<fakes::Sounds> sounds = std::make_shared<fakes::Sounds>();
    // No enemy list: every query finds nothing.
    PlayerTargeting targeting{nullptr};
    std::shared_ptr<PlayerCombatSystem> combat;
    // The player stands at the origin, so an enemy placed on the x axis is as far away as its x
    // value.
    GameObject* view = Object("PlayerView", {0, 0, 0});

    CombatRig() {
        stats->stats[PlayerStats::PlayerDamage] = 40;
        stats->stats[PlayerStats::PlayerCriticChance] = 0.1f;
        PlayerCombatSystem::Dependencies d;
        d.statsSystem = stats;
        d.random = random;
        d.playSound = sounds;
        d.weaponSystemConfiguration = platform::ObjectRef<WeaponSystemConfiguration>(config);
        d.gearPresentationConfiguration = platform::ObjectRef<GearPresentationConfiguration>(gear);
        combat = std::make_shared<PlayerCombatSystem>(std::move(d));
        view->AddComponent<PlayerView>();
    }
    // Sets a weapon of the template's kind up through the combat system.
    template <typename Weapon>
    Weapon* Equip(const std::string& name, std::shared_ptr<const BaseWeaponData> data,
                  std::shared_ptr<LevelState> state = nullptr) {
        // Inject comes before the set-up because the name and the saved state given here decide
        // which configuration entry and which level the weapon uses.
        combat->Inject(nullptr, platform::ObjectRef<PlayerView>(view->GetComponent<PlayerView>()), std::move(state),
                       nullptr, targeting, name);
        // The list owns the template, so it lives as long as the rig and not just for this call.
        prefabs.push_back(platform::GameObject::CreateDetached("Weapon"));
        prefabs.back()->AddComponent<Weapon>();
        auto weapon = combat->InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject>(prefabs.back()),
                                                       GearRarityType::Common, nullptr, std::move(data),
                                                       platform::CancellationToken::None());
        // Gives null when the created weapon is of another kind, so tests that use the result
        // check it first.
        return dynamic_cast<Weapon*>(weapon.Get());
    }
    static std::shared_ptr<RangedWeaponData> RangedData() {
        auto data = std::make_shared<RangedWeaponData>();
        // Both tables need an entry for Common, the rarity that Equip passes to the set-up.
        data->baseDataByRarity.Set(GearRarityType::Common, {});
        data->dataByRarity.Set(GearRarityType::Common, {});
        return data;
    }
    std::vector<std::shared_ptr<platform::GameObject>> prefabs;
    // The name must equal the one given to Equip. The table is taken by value, so later changes to
    // a test's own copy don't reach the configuration.
    void Configure(const std::string& name, RangedLevelTable levels) {
        RangedWeaponConfigurationData data;
        RangedWeapon weapon;
        weapon.weaponParameters = std::move(levels);
        data.rangedWeaponsDict.Set(GearRarityType::Common, weapon);
        config->rangedWeaponsDict.Set(name, data);
    }
};

}  // namespace

TEST(PlayerCombatSystem, ThePresentationLevelComesFromTheSavedPowerups) {
    struct Case {
        std::vector<PowerupLevelStateData> list;
        PresentationWeaponLevel expected;
    };
    // The first case lists both weapon powerups and the evolution wins. The third is easy to get
    // wrong: a list that has entries but neither weapon powerup gives Level3, while an empty list
    // gives Level1.
    const std::vector<Case> cases = {
        {{{PowerupId::WeaponEvolutionPowerup, 2, 0}, {PowerupId::WeaponActivePowerup, 3, 1}},
         PresentationWeaponLevel::Evolution},
        {{{PowerupId::WeaponActivePowerup, 2, 0}}, PresentationWeaponLevel::Level2},
        {{{PowerupId::MiniDrone, 1, 0}}, PresentationWeaponLevel::Level3},
        {{}, PresentationWeaponLevel::Level1},
    };
    for (const auto& c : cases) {
        const auto state = StateWith(c.list);
        EXPECT_EQ(PlayerCombatSystem::ChoosePresentationLevel(state.get(), false), c.expected) << c.list.size();
    }
    const auto evolved = StateWith({{PowerupId::WeaponEvolutionPowerup, 2, 0}});
    // The flag outranks the saved powerups: the same evolution entry that wins in the first case
    // has no effect here.
    EXPECT_EQ(PlayerCombatSystem::ChoosePresentationLevel(evolved.get(), true), PresentationWeaponLevel::Level1)
        << "the tutorial weapon stays at Level1";
}

TEST(PlayerCombatSystem, TheSetUpOfATemplateWithoutAWeaponFailsWithItsText) {
    CombatRig rig;
    auto prefab = platform::GameObject::CreateDetached("NotAWeapon");
    auto data = std::make_shared<RangedWeaponData>();
    data->baseDataByRarity.Set(GearRarityType::Common, {});
    try {
        // Neither Configure nor Inject has run, yet the missing component is what gets reported.
        // An exception of another type would escape the handler and fail the test too.
        rig.combat->InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject>(prefab), GearRarityType::Common,
                                              nullptr, data, platform::CancellationToken::None());
        FAIL() << "no exception";
    } catch (const platform::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "[PlayerCombatSystem] : Weapon prefab does not have a WeaponComponentBase.");
    }
}

TEST(PlayerCombatSystem, ABulletHitOnAPistolRollsTheBonusAndTheCritical) {
    CombatRig rig;
    rig.Configure("handgun", PistolLevels(0.5f, 0));
    auto* pistol = rig.Equip<WeaponPistolController>("handgun", CombatRig::RangedData());
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->GetWeaponLevel(), PresentationWeaponLevel::Level1);
    auto* enemy = MakeEnemy("Enemy", {3, 0, 0});
    auto* wall = WeaponScene::Box("Wall", {0, 3, 0}, "Wall");
    // Each enemy hit uses one draw. The bonus gives 40 x 1.5 = 60. The draw 0.5 isn't below the
    // chance of 0.1, so the first hit stays at 60; 0.05 is, so the second is critical and gives 60
    // x 1.75 = 105.
    rig.random->unitDraws = {0.5f, 0.05f};
    EXPECT_FALSE(rig.combat->DoEnemyHit(enemy->gameObject()));
    EXPECT_FALSE(rig.combat->DoEnemyHit(enemy->gameObject()));
    // The result is false for the enemy and the wall alike, so it can't tell whether damage was
    // dealt; the recorded list does that.
    EXPECT_FALSE(rig.combat->DoEnemyHit(wall));
    EXPECT_EQ(enemy->damage, (std::vector<Damage>{{60, false, false}, {105, true, false}}));
    EXPECT_EQ(rig.random->unitDraws.size(), 0u) << "the wall drew nothing";
}

TEST(PlayerCombatSystem, DamageIsCutTowardZeroAndTheChanceCappedAtOne) {
    CombatRig rig;
    rig.Configure("handgun", PistolLevels(0, 1.2f));
    rig.stats->stats[PlayerStats::PlayerDamage] = 70.9f;
    rig.Equip<WeaponPistolController>("handgun", CombatRig::RangedData());
    auto* enemy = MakeEnemy("Enemy", {3, 0, 0});
    // The chance is 0.1 + 1.2 = 1.3, capped at 1, and a draw must be below it to be critical. The
    // fraction is cut after the critical factor: 70.9 x 1.75 = 124.075 gives 124, while cutting
    // first would give 70 x 1.75 = 122.5 and so 122.
    rig.random->unitDraws = {1.0f, 0.9999f};
    rig.combat->DoEnemyHit(enemy->gameObject());
    rig.combat->DoEnemyHit(enemy->gameObject());
    EXPECT_EQ(enemy->damage, (std::vector<Damage>{{70, false, false}, {124, true, false}}))
        << "1.3 caps at 1: only a draw of exactly 1 misses";
}

TEST(PlayerCombatSystem, AShotgunHitAtExactlyTheRangeDistanceGetsTheCloseRangeFactor) {
    CombatRig rig;
    auto levels = PistolLevels(0, 0);
    // This is a copy of the Level1 entry, so the changed parameters have to be written back before
    // Configure takes the table.
    RangedWeaponParameters parameters = levels.At(PresentationWeaponLevel::Level1);
    parameters.specialWeaponParameters.Set(SpecialWeaponParameters::ShotgunRangeDistance, 2);
    parameters.specialWeaponParameters.Set(SpecialWeaponParameters::ShotgunRangeDamage, 1.5f);
    levels.Set(PresentationWeaponLevel::Level1, parameters);
    rig.Configure("shotgun", levels);
    rig.Equip<WeaponShotgunController>("shotgun", CombatRig::RangedData());
    // With a range distance of 2, an enemy at exactly 2 takes 40 x 1.5 = 60 and one at 2.01 takes
    // the plain 40.
    auto* near = MakeEnemy("Near", {2, 0, 0});
    auto* far = MakeEnemy("Far", {2.01f, 0, 0});
    rig.combat->DoEnemyHit(near->gameObject());
    rig.combat->DoEnemyHit(far->gameObject());
    EXPECT_EQ(near->damage.at(0).amount, 60);
    EXPECT_EQ(far->damage.at(0).amount, 40);
}

TEST(PlayerCombatSystem, ARegularMeleeAttackHitsEveryListedEnemyOnceAndKeepsTheSurvivors) {
    CombatRig rig;
    MeleeWeaponConfigurationData data;
    MeleeWeapon melee;
    melee.weaponParameters.Set(PresentationWeaponLevel::Level1, MeleeWeaponParameters{});
    data.meleeWeaponsDict.Set(GearRarityType::Common, melee);
    rig.config->meleeWeaponsDict.Set("sword", data);
    auto meleeData = std::make_shared<MeleeWeaponData>();
    meleeData->baseDataByRarity.Set(GearRarityType::Common, {});
    auto* weapon = rig.Equip<WeaponComponentMelee>("sword", meleeData);
    ASSERT_NE(weapon, nullptr);
    // First gets 10 against a hit of 40, so it dies in the attack, while the other two survive and
    // must stay listed.
    auto* first = MakeEnemy("First", {1, 0, 0}, 10);
    auto* second = MakeEnemy("Second", {1, 1, 0});
    auto* third = MakeEnemy("Third", {1, 2, 0});
    // The enemies are listed by direct calls, so the test doesn't depend on colliders touching.
    for (auto* enemy : {first, second, third}) rig.combat->OnEnemyEnterMeleeRange(enemy->transform());
    rig.combat->OnEnemyEnterMeleeRange(second->transform());
    ASSERT_EQ(rig.combat->GetEnemiesInMeleeRange().size(), 3u) << "entering twice lists once";
    // First drops out of the list during the attack. A loop that erased it in place and then moved
    // on would step over Second, so the check for one damage entry per enemy guards the walk
    // through the list as well as the damage.
    rig.combat->DamageAndKnockBackEnemy(weapon);
    for (auto* enemy : {first, second, third}) EXPECT_EQ(enemy->damage.size(), 1u) << enemy->gameObject()->name;
    ASSERT_EQ(rig.combat->GetEnemiesInMeleeRange().size(), 2u);
    EXPECT_EQ(rig.combat->GetEnemiesInMeleeRange()[0].Get(), second->transform());
    EXPECT_EQ(rig.combat->GetEnemiesInMeleeRange()[1].Get(), third->transform());
}

TEST(PlayerCombatSystem, DeadZonesIncludeTheirBounds) {
    // The first value is the arm angle, the second tells whether the target is in a dead zone.
    // With true the angle is target minus offset, -29 - 5 = -34; with false it is offset minus
    // target, 5 - 19.9 = -14.9. A dead zone still yields an angle.
    const auto left = PlayerCombatSystem::ArmAngleForTarget(-29, 5, true);
    EXPECT_TRUE(left.second);
    EXPECT_FLOAT_EQ(left.first, -34);
    const auto right = PlayerCombatSystem::ArmAngleForTarget(19.9f, 5, false);
    EXPECT_FALSE(right.second);
    EXPECT_FLOAT_EQ(right.first, 5 - 19.9f);
    // These values sit right on the bounds, so a strict comparison in the dead zone check would
    // fail here.
    EXPECT_TRUE(PlayerCombatSystem::ArmAngleForTarget(20, 5, false).second);
    EXPECT_TRUE(PlayerCombatSystem::ArmAngleForTarget(-210, 5, false).second);
    EXPECT_FALSE(PlayerCombatSystem::ArmAngleForTarget(-28.9f, 5, true).second);
}

TEST(PlayerCombatSystem, AMeleeAttackPlaysTheSwingOrTheBatHitAndAnAxeWithoutTargetNothing) {
    CombatRig rig;
    MeleeWeaponConfigurationData data;
    MeleeWeapon melee;
    melee.weaponParameters.Set(PresentationWeaponLevel::Level1, MeleeWeaponParameters{});
    data.meleeWeaponsDict.Set(GearRarityType::Common, melee);
    rig.config->meleeWeaponsDict.Set("bat", data);
    auto batData = std::make_shared<BatWeaponData>();
    batData->dataByLevel.Set(PresentationWeaponLevel::Level1, {});
    // The bat reads its own data by level from the gear configuration, apart from the melee data
    // passed to the set-up.
    rig.gear->batWeaponData = batData;
    auto regular = std::make_shared<RegularMeleeData>();
    regular->baseDataByRarity.Set(GearRarityType::Common, {});
    rig.prefabs.push_back(platform::GameObject::CreateDetached("Flames"));
    // Copies the owner now, because back() means the bat template after the next push.
    auto flames = rig.prefabs.back();
    rig.prefabs.push_back(platform::GameObject::CreateDetached("Bat"));
    // Equip would make a template with a bare component. The flames must be on the template before
    // the weapon is made from it, so this test does the set-up by hand.
    rig.prefabs.back()->AddComponent<WeaponBatController>()->_evolutionFlamesPrefab = flames->transform();
    rig.combat->Inject(nullptr, platform::ObjectRef<PlayerView>(rig.view->GetComponent<PlayerView>()), nullptr, nullptr,
                       rig.targeting, "bat");
    auto weapon = rig.combat->InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject>(rig.prefabs.back()),
                                                        GearRarityType::Common, nullptr, regular,
                                                        platform::CancellationToken::None());
    platform::ObjectRef<WeaponComponentMelee> bat = weapon.As<WeaponComponentMelee>();
    ASSERT_FALSE(bat.IsNull());
    // No enemy is listed yet, so the attack only swings. The test never steps a frame: sounds and
    // damage are there as soon as each call returns.
    auto swing = rig.combat->StartMeleeCombat(bat, regular, 1, nullptr, nullptr, platform::CancellationToken::None());
    EXPECT_EQ(rig.sounds->played, (std::vector<std::string>{"melee_swing"}));
    auto* enemy = MakeEnemy("Enemy", {1, 0, 0});
    rig.combat->OnEnemyEnterMeleeRange(enemy->transform());
    auto hit = rig.combat->StartMeleeCombat(bat, regular, 1, nullptr, nullptr, platform::CancellationToken::None());
    EXPECT_EQ(rig.sounds->played, (std::vector<std::string>{"melee_swing", "enemy_hit_by_bat"}));
    EXPECT_EQ(enemy->damage.size(), 1u);
    EXPECT_EQ(enemy->pushBacks, 1);

    auto axeData = std::make_shared<RangedMeleeData>();
    // The type of the data picks the attack, since the weapon is still the same bat. The enemy at
    // distance 1 is within 5 and still in the melee list, but the rig's targeting finds nothing,
    // so the attack ends at once.
    axeData->maximumDistanceForAiming = 5;
    auto noTarget = rig.combat->StartMeleeCombat(bat, axeData, 1, nullptr, nullptr, platform::CancellationToken::None());
    EXPECT_TRUE(noTarget.IsCompleted());
    EXPECT_EQ(rig.sounds->played.size(), 2u) << "no target, not even a sound";
}

}  // namespace quorvex::tests::PlayerCombatSystemTest

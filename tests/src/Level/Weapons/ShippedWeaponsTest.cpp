/*
 * Checks the shipped weapons in two ways, both driven by one table. A plain test walks through the
 * content and asks for tuning, sprites and bullets at each rarity and level. A parameterized
 * fixture then equips each row's weapon on a fresh run, at level one and again at evolution, and
 * steps the runtime until a shipped zombie loses health. The evolution runs differ only in the
 * powerup records placed in the level state before the player is initialized.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/physics/PhysicsContentCheck.h"
#include "platform/render/Sprite.h"

#include "Data/Weapons/RangedWeaponData.h"
#include "Data/Weapons/RegularMeleeData.h"
#include "Level/Weapons/WeaponAxeController.h"
#include "Level/Weapons/WeaponBatController.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "Level/Weapons/WeaponPistolController.h"
#include "Level/Weapons/WeaponShotgunController.h"
#include "ShippedWeaponFight.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::ShippedWeaponsTest {

namespace {

// One row of the table and the parameter of the fights. An id may appear twice, once for each side
// the zombie stands on.
struct ShippedWeapon {
    const char* id;
    const char* sprite;
    // A plain function pointer to an instance of Is, so each row can name its controller class
    // without the fixture knowing the type.
    bool (*isItsClass)(WeaponComponentBase*);
    // Where the zombie stands: the player faces left, so a target to the right turns the arm
    // through its dead zone.
    platform::Vector3 zombieAt;
    // Has to be requested at least once during the fight.
    const char* attackSound;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShippedWeapon; otherwise failures would print the raw bytes of the row.
void PrintTo(const ShippedWeapon& weapon, std::ostream* out) {
    *out << weapon.id << " against a zombie at (" << weapon.zombieAt.x << ", " << weapon.zombieAt.y << ")";
}

template <typename T>
bool Is(WeaponComponentBase* weapon) {
    // Also true for a class derived from T, and false for null.
    return dynamic_cast<T*>(weapon) != nullptr;
}

std::string NameOf(const ::testing::TestParamInfo<ShippedWeapon>& info) {
    return std::string(info.param.id) + (info.param.zombieAt.x < 0 ? "_Left" : "_Right");
}

// A new row enters the content test as well as both fights. The bat's sound is that of a hit, so
// its row expects a blow that lands and not just a swing.
const ShippedWeapon kShippedWeapons[] = {
    {"handgun", "Weapons/Handgun/HandgunSprite", Is<WeaponPistolController>, {-2.5f, 0.4f, 0}, "handgun_shoot"},
    {"handgun", "Weapons/Handgun/HandgunSprite", Is<WeaponPistolController>, {2.5f, -0.4f, 0}, "handgun_shoot"},
    {"goldenrevolver", "Weapons/GoldenRevolver/GoldenRevolverSprite", Is<WeaponRevolverController>, {-2.5f, -0.6f, 0},
     "goldenrevolver_shoot"},
    {"goldenrevolver", "Weapons/GoldenRevolver/GoldenRevolverSprite", Is<WeaponRevolverController>, {2.5f, 0.6f, 0},
     "goldenrevolver_shoot"},
    {"shotgun", "Weapons/Shotgun/ShotgunSprite", Is<WeaponShotgunController>, {-2.0f, 0.3f, 0}, "shotgun_shoot"},
    {"shotgun", "Weapons/Shotgun/ShotgunSprite", Is<WeaponShotgunController>, {2.0f, 0.3f, 0}, "shotgun_shoot"},
    {"axe", "Weapons/Axe/AxeSprite", Is<WeaponAxeController>, {-2.5f, 0.5f, 0}, "melee_swing"},
    {"hammer", "Weapons/Hammer/HammerSprite", Is<WeaponHammerController>, {2.5f, 0.5f, 0}, "melee_swing"},
    {"bat", "Weapons/Bat/BatSprite", Is<WeaponBatController>, {-0.8f, 0.2f, 0}, "enemy_hit_by_bat"},
};

// The fights below use common gear; a hub hands out every rarity, and the offer every level.
TEST(ShippedWeapons, EveryWeaponHasItsTuningForEveryRarityAndLevelAndBodiesOfItsOwn) {
    // Has to be alive before the configuration is loaded; the fixtures get theirs from
    // EnemySystemWorld.
    platform::Runtime runtime;
    auto scope = LoadShippedScope();
    ASSERT_FALSE(scope.IsNull());
    const GearPresentationConfiguration& gear = *scope->gearPresentationConfiguration;
    const WeaponSystemConfiguration& tuning = *scope->quorvexConfiguration->weaponSystemConfiguration;
    // Listed by hand, as are the levels below: a rarity added to the enum is not covered until it
    // is added here.
    const GearRarityType rarities[] = {GearRarityType::Common, GearRarityType::Uncommon, GearRarityType::Rare,
                                       GearRarityType::Epic, GearRarityType::Legendary, GearRarityType::Mythical};
    const PresentationWeaponLevel levels[] = {PresentationWeaponLevel::Level1, PresentationWeaponLevel::Level2,
                                              PresentationWeaponLevel::Level3, PresentationWeaponLevel::Evolution};
    // Weapons listed for both sides are checked once: the nine rows hold six ids, so seven prefabs
    // are expected, counting the starter banana.
    std::vector<std::string> ids;
    for (const ShippedWeapon& weapon : kShippedWeapons) {
        if (std::find(ids.begin(), ids.end(), weapon.id) == ids.end()) ids.emplace_back(weapon.id);
    }
    EXPECT_EQ(gear.weaponPrefabs.Keys().size(), ids.size() + 1) << "the starter banana and these";
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        auto [data, prefab] = GearSetup::GetWeaponPresentationData(gear, id);
        ASSERT_NE(data, nullptr);
        auto* weapon = prefab->GetComponent<WeaponComponentBase>();
        ASSERT_NE(weapon, nullptr);
        // Under the player, a collider without a body of its own would join the player's body.
        EXPECT_NO_THROW(platform::PhysicsContentCheck::CheckEffectTemplate(*prefab, id));
        // The casts tell the kinds of data apart. A null ranged means a melee weapon, and regular
        // is null for a melee weapon whose data has another class.
        const auto* ranged = dynamic_cast<const RangedWeaponData*>(data.get());
        const auto* regular = dynamic_cast<const RegularMeleeData*>(data.get());
        // The weapon's own answer has to agree with the class of its data, because the data
        // decides below which tuning table is asked.
        EXPECT_EQ(weapon->IsMelee(), ranged == nullptr);
        for (GearRarityType rarity : rarities) {
            SCOPED_TRACE(ToString(rarity));
            EXPECT_TRUE(data->baseDataByRarity.ContainsKey(rarity));
            EXPECT_TRUE(weapon->_weaponPowerupSprites.weaponPowerupSprites.ContainsKey(rarity));
            EXPECT_TRUE(weapon->_weaponEvoPowerupSprites.weaponPowerupSprites.ContainsKey(rarity));
            // Bullets exist only on ranged weapons, which keep one set for the normal levels and
            // one for the evolution.
            if (auto* range = dynamic_cast<WeaponComponentRange*>(weapon)) {
                EXPECT_TRUE(range->_bulletPrefabs.ContainsKey(rarity));
                EXPECT_TRUE(range->_evoBulletPrefabs.ContainsKey(rarity));
            }
            if (ranged) {
                // Fatal, unlike its neighbours, because the loop below reads this entry with At.
                ASSERT_TRUE(ranged->dataByRarity.ContainsKey(rarity));
            }
            for (PresentationWeaponLevel level : levels) {
                SCOPED_TRACE(ToString(level));
                if (ranged) {
                    // Only asks that the lookup finds an entry for this combination; the tuning
                    // values themselves are not compared.
                    EXPECT_NO_THROW(tuning.Ranged(id, rarity, level));
                    EXPECT_TRUE(ranged->dataByRarity.At(rarity).bulletData.dataByLevel.ContainsKey(level));
                } else {
                    EXPECT_NO_THROW(tuning.Melee(id, rarity, level));
                }
                if (regular) {
                    EXPECT_TRUE(regular->regularDataByLevel.ContainsKey(level));
                }
            }
        }
    }
}

// The hub equips an owned weapon record with the gear's sprite.
struct ShippedWeaponsTest : ShippedWeaponFight, ::testing::WithParamInterface<ShippedWeapon> {
    // Joins the equipped gear to the owned record that names the weapon, so both records in
    // StartWith have to carry the same id.
    static constexpr const char* kUniqueId = "5e0c1a4b-7d2f-4c3e-9a8b-1f6d2e3c4b5a";

    void StartWith(const ShippedWeapon& weapon, const char* rarity = "common") {
        const auto sprite = platform::BuiltinAssets::Load<platform::Sprite>(weapon.sprite);
        // A fatal assertion returns only from StartWith, not from the test that called it.
        ASSERT_FALSE(sprite.IsNull()) << weapon.sprite;
        StartCombat({{GearType::Weapon, kUniqueId, std::vector<platform::ObjectRef<platform::Sprite>>{sprite}, false}},
                    {{kUniqueId, weapon.id, rarity, "Weapon", "fire", 1, true, 0}});
    }
    // Equips the weapon on a fresh run and lets it fight a zombie for a few seconds.
    void AttackAndHurtAZombie(PresentationWeaponLevel level) {
        const ShippedWeapon& shipped = GetParam();
        // The zombie is in place before combat starts, so the weapon has a target from its first
        // frame.
        InitializePlayer(shipped.id);
        EnemyBehaviourBase* zombie = Zombie(shipped.zombieAt);
        ASSERT_NE(zombie, nullptr);
        ASSERT_NO_THROW(StartWith(shipped));

        // Valid only after StartWith, which sets up the weapon in the player's hand.
        WeaponComponentBase* weapon = player->weapon().GetCurrentWeapon().Get();
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(shipped.isItsClass(weapon)) << "the shipped prefab sets up as its weapon";
        EXPECT_EQ(weapon->GetWeaponLevel(), level);
        EXPECT_FALSE(weapon->IsTutorialWeapon());
        EXPECT_EQ(weapon->GetPowerupId(), PowerupId::WeaponActivePowerup);
        // The offer and the lucky chest show the weapon's cards and texts.
        const auto [card, evolutionCard] = weapon->GetWeaponPowerupSprites();
        EXPECT_FALSE(card.IsNull());
        EXPECT_FALSE(evolutionCard.IsNull());
        // The same card for both would hide from the player that the offer is an evolution.
        EXPECT_NE(card.Get(), evolutionCard.Get());
        EXPECT_EQ(weapon->GetWeaponPowerupData().descriptionLocalizationKeys.Keys().size(), 4u);
        // Melee and ranged weapons hang in different slots of the player view. The same check
        // follows after the fight, to show that a thrown weapon has returned.
        EXPECT_EQ(weapon->transform()->parent(), weapon->IsMelee() ? scene->playerView->GetMeleeWeaponSlot()
                                                                    : scene->playerView->GetRangeWeaponSlot());

        int frames = 0;
        // Ends with the first loss of health, or after about 3 s of frames, so a weapon that never
        // hits fails the check below instead of looping forever.
        while (zombie->GetEnemyHealth() >= shippedZombieHealth && frames < static_cast<int>(3.0 / Dt)) {
            runtime.Step(Dt);
            ++frames;
        }
        EXPECT_LT(zombie->GetEnemyHealth(), shippedZombieHealth) << "no hit within 3 s";
        // A thrown weapon sounds its swing once it is back.
        Seconds(1);
        // Counts the requests since the test began, so more than one attack is fine.
        EXPECT_GE(Played(shipped.attackSound), 1);
        EXPECT_EQ(weapon->transform()->parent(), weapon->IsMelee() ? scene->playerView->GetMeleeWeaponSlot()
                                                                    : scene->playerView->GetRangeWeaponSlot())
            << "back in the hand";
    }
    // Compares the whole id, so a longer id that contains this one does not count.
    int Played(const std::string& id) const {
        return static_cast<int>(std::count_if(sounds->requests.begin(), sounds->requests.end(),
                                              [&id](const PlaySoundRequest& request) { return request.id == id; }));
    }
};

TEST_P(ShippedWeaponsTest, TheShippedWeaponAttacksAndHurtsAShippedZombie) {
    // The level state is left as the fixture made it, without powerup records, and the weapon is
    // expected at its first level.
    AttackAndHurtAZombie(PresentationWeaponLevel::Level1);
}

// A resumed run whose weapon had evolved: the evolution's bullets, explosions, slashes, spin and
// flames come from content too.
TEST_P(ShippedWeaponsTest, AtEvolutionTheShippedWeaponAttacksAndHurtsAShippedZombie) {
    // Set before the fight, because AttackAndHurtAZombie passes the level state to the player in
    // its first step.
    levelState->powerupRelatedData->powerupLevelStateDataList = {{PowerupId::WeaponActivePowerup, 3, 0},
                                                                 {PowerupId::WeaponEvolutionPowerup, 2, 1}};
    AttackAndHurtAZombie(PresentationWeaponLevel::Evolution);
}

// Runs both fights for each row, so nine rows make eighteen tests.
INSTANTIATE_TEST_SUITE_P(EveryWeapon, ShippedWeaponsTest, ::testing::ValuesIn(kShippedWeapons), NameOf);

}  // namespace

}  // namespace quorvex::tests::ShippedWeaponsTest

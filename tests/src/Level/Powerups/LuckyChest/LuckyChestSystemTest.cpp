/*
 * Tests the lucky chest on its own: how many arrows a roll gives, how the 16 segments are filled,
 * which icons they show and what a win changes. The inventory is a fake that records level-ups,
 * and the random source is scripted so that shuffles keep their order unless a test passes a
 * seeded one. A test sets held levels, builds a system, draws a wheel and then claims segments by
 * index. The system reads the shared inventory live, so levels set by a test decide the
 * candidates.
 */
#include "Level/Powerups/LuckyChest/LuckyChestSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../InventoryPowerupFake.h"
#include "Level/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Utils/SystemRandomSource.h"
#include "support/FakeRandomSource.h"

using namespace quorvex;
namespace quorvex::tests::LuckyChestSystemTest {

using Id = PowerupId;

namespace {

// Answers every key with the same weapon gear and notes the key, so a test can tell which gear was
// looked up. The three titles let a test see that rarity picks the name: "rare" leads to AXE_RARE.
class GearSource final : public LuckyChestSystem::GearDataSource {
public:
    // Returns an empty subscription and drops the handler, so no data change is ever announced.
    platform::Subscription SubscribeOnDataChanged(DataChangedHandler) override { return {}; }
    GearData GetData(const std::string& key) override {
        requested.push_back(key);
        GearData gear;
        gear.gearType = "Weapon";
        gear.titleKeys = {"AXE_COMMON", "AXE_UNCOMMON", "AXE_RARE"};
        return gear;
    }
    int32_t GetDataCollectionLength() override { return 1; }
    bool IsAvailable() override { return true; }

    std::vector<std::string> requested;
};

// One line of a test's starting inventory. The flag is set on an active, to mark that its
// evolution has been taken.
struct Held {
    Id id;
    int32_t level;
    bool isEvolution = false;
};

class LuckyChestSystemTest : public ::testing::Test {
protected:
    std::shared_ptr<powerupfakes::InventoryPowerupSystem> powerups = std::make_shared<powerupfakes::InventoryPowerupSystem>();
    std::shared_ptr<PowerupConfiguration> configuration = std::make_shared<PowerupConfiguration>();
    std::shared_ptr<LuckyChestDropChancesConfiguration> chances = std::make_shared<LuckyChestDropChancesConfiguration>();
    // Queued integers, then the last index of the range, which leaves a shuffle's order unchanged.
    std::shared_ptr<fakes::RandomSource> scripted =
        std::make_shared<fakes::RandomSource>(fakes::RandomSource::RangedFloats::Scripted, 0.0f, true);
    std::shared_ptr<GearSource> gears = std::make_shared<GearSource>();
    // Filled in definition order, so an index here matches the inventory: 2 is Attack and 7 is
    // Coin.
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    std::shared_ptr<platform::Sprite> weaponSprite = std::make_shared<platform::Sprite>("T_Weapon", platform::Rect{});
    std::shared_ptr<platform::Sprite> weaponEvoSprite = std::make_shared<platform::Sprite>("T_WeaponEvo", platform::Rect{});

    void SetUp() override {
        // Inventory order: actives MiniDrone, SpikeTrap, then Attack, MaxHealth, the evolutions,
        // the packs and the weapon's two entries.
        const std::vector<std::pair<Id, PowerupType>> definitions = {
            {Id::MiniDrone, PowerupType::Active},       {Id::SpikeTrap, PowerupType::Active},
            {Id::Attack, PowerupType::Passive},         {Id::MaxHealth, PowerupType::Passive},
            {Id::WindWhirl, PowerupType::Evolution},    {Id::Impalers, PowerupType::Evolution},
            {Id::Health, PowerupType::Pack},            {Id::Coin, PowerupType::Pack},
            {Id::WeaponActivePowerup, PowerupType::Active}, {Id::WeaponEvolutionPowerup, PowerupType::Evolution},
        };
        for (const auto& [id, type] : definitions) {
            sprites.push_back(std::make_shared<platform::Sprite>("T_" + ToString(id), platform::Rect{}));
            PowerupData data;
            data.powerupType = type;
            data.powerupSprite = sprites.back();
            data.powerupNameLocXKey = "NAME_" + ToString(id);
            configuration->powerupDefinitionsDict.Set(id, data);
            powerups->inventory.push_back({id, type, 0, false, 0});
        }
        // Each rule names an evolution's active and passive. SpikeTrap is deliberately in none,
        // which gives the tests an active that reaches 3 with nothing to evolve into.
        configuration->powerupRulesDict.Set(Id::WindWhirl, {Id::MiniDrone, Id::Attack});
        configuration->powerupRulesDict.Set(Id::WeaponEvolutionPowerup, {Id::WeaponActivePowerup, Id::MaxHealth});
        chances->doublePowerupChance = 20;
        chances->threePowerupChance = 10;
    }

    // Each call builds a new chest over the same inventory, configuration and gears, so two chests
    // with equally seeded sources can be compared. The result is already initialized and ready to
    // read.
    std::shared_ptr<LuckyChestSystem> Make(std::shared_ptr<IRandomSource> random) {
        auto system = std::make_shared<LuckyChestSystem>(LuckyChestSystem::Dependencies{
            chances, powerups, configuration, nullptr, nullptr, gears, std::move(random)});
        WeaponPowerupData weapon;
        weapon.descriptionLocalizationKeys.Set(PowerupLevel::Level1, "AXE_1");
        weapon.descriptionLocalizationKeys.Set(PowerupLevel::Level2, "AXE_2");
        weapon.descriptionLocalizationKeys.Set(PowerupLevel::Level3, "AXE_3");
        system->SetWeaponData(weapon, weaponSprite, weaponEvoSprite, "weapon_axe", "rare");
        system->Initialize();
        return system;
    }
    std::shared_ptr<LuckyChestSystem> Make() { return Make(scripted); }

    // Puts each entry back to level 0 first, so cases run one after another do not leak into each
    // other. An id missing from the inventory throws through Entry.
    void Hold(const std::vector<Held>& held) {
        for (auto& entry : powerups->inventory) entry.powerupLevel = 0, entry.isEvolution = false;
        for (const auto& h : held) {
            powerups->Entry(h.id).powerupLevel = h.level;
            powerups->Entry(h.id).isEvolution = h.isEvolution;
        }
    }
};

// Ids that are absent get no key, so comparing whole maps also catches a segment that should not
// be there.
std::map<Id, int> Counts(const std::vector<Id>& wheel) {
    std::map<Id, int> counts;
    for (const Id id : wheel) ++counts[id];
    return counts;
}

// The expected segments of a case add up to 16, the fixed size of the wheel.
struct WheelCase {
    std::string name;
    std::vector<Held> held;
    int32_t arrows;
    std::map<Id, int> segments;
};

}  // namespace

// With chances of 20 and 10 the bounds are inclusive: rolls 0 to 20 give two arrows, 21 to 30 give
// three, and 31 to 99 give one.
TEST_F(LuckyChestSystemTest, TheRollGivesTwoArrowsUpToTheDoubleChanceThenThreeThenOne) {
    auto system = Make();
    for (int32_t roll = 0; roll < 100; ++roll) {
        SCOPED_TRACE(roll);
        scripted->intDraws = {roll};
        EXPECT_EQ(system->GetNumberOfArrows(), roll <= 20 ? 2 : roll <= 30 ? 3 : 1);
    }
}

// With two or three arrows each candidate appears once and coins take the rest: 3 candidates leave
// 13 coins. With one arrow candidates repeat until they fill 8 segments. No candidates means 16
// coins. An active or passive at 3 and an evolution at 2 are not candidates. In the last case the
// weapon's evolution joins although its own entry is still at 0.
TEST_F(LuckyChestSystemTest, TheWheelHoldsEachCandidateOnceAndFillsUpWithCoins) {
    const std::vector<WheelCase> cases = {
        {"drone, attack and weapon, two arrows",
         {{Id::MiniDrone, 1}, {Id::Attack, 2}, {Id::WeaponActivePowerup, 1}}, 2,
         {{Id::MiniDrone, 1}, {Id::Attack, 1}, {Id::WeaponActivePowerup, 1}, {Id::Coin, 13}}},
        {"drone, attack and weapon, three arrows",
         {{Id::MiniDrone, 1}, {Id::Attack, 2}, {Id::WeaponActivePowerup, 1}}, 3,
         {{Id::MiniDrone, 1}, {Id::Attack, 1}, {Id::WeaponActivePowerup, 1}, {Id::Coin, 13}}},
        {"nothing held, one arrow", {}, 1, {{Id::Coin, 16}}},
        {"nothing held, three arrows", {}, 3, {{Id::Coin, 16}}},
        {"one candidate, one arrow", {{Id::Attack, 1}}, 1, {{Id::Attack, 8}, {Id::Coin, 8}}},
        {"an active at 3 brings its ready evolution once", {{Id::MiniDrone, 3}, {Id::WindWhirl, 1}}, 2,
         {{Id::WindWhirl, 1}, {Id::Coin, 15}}},
        {"an active at 3 with its evolution taken", {{Id::MiniDrone, 3, true}, {Id::WindWhirl, 2}}, 2, {{Id::Coin, 16}}},
        {"an evolution at 2 whose active is not marked", {{Id::MiniDrone, 3}, {Id::WindWhirl, 2}}, 2, {{Id::Coin, 16}}},
        {"an active at 3 without a rule, a passive at 3", {{Id::SpikeTrap, 3}, {Id::Attack, 3}}, 1, {{Id::Coin, 16}}},
        {"the weapon at 3 brings its evolution", {{Id::WeaponActivePowerup, 3}, {Id::MaxHealth, 1}}, 3,
         {{Id::WeaponEvolutionPowerup, 1}, {Id::MaxHealth, 1}, {Id::Coin, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.held);
        auto system = Make();
        const auto& wheel = system->GetAllPowerupsToChoose(c.arrows);
        EXPECT_EQ(wheel.size(), 16u);
        EXPECT_EQ(Counts(wheel), c.segments);
        // Drawing a wheel must not level anything up; only claiming segments does.
        EXPECT_TRUE(powerups->updates.empty());
    }
}

TEST_F(LuckyChestSystemTest, OneArrowRepeatsTheCandidatesInWorkingOrderBeforeTheShuffle) {
    // Three candidates repeated over 8 segments give 3, 3 and 2 places, so the last one in working
    // order comes up short.
    Hold({{Id::MiniDrone, 1}, {Id::SpikeTrap, 2}, {Id::WeaponActivePowerup, 1}});
    std::vector<Id> unshuffled = {Id::MiniDrone, Id::SpikeTrap, Id::WeaponActivePowerup, Id::MiniDrone,
                                  Id::SpikeTrap, Id::WeaponActivePowerup, Id::MiniDrone, Id::SpikeTrap};
    unshuffled.resize(16, Id::Coin);
    EXPECT_EQ(Make()->GetAllPowerupsToChoose(1), unshuffled);

    // Equal seeds must give equal wheels, and the result must differ from the unshuffled list to
    // prove that a shuffle took place.
    auto seeded = Make(std::make_shared<SystemRandomSource>(7));
    const std::vector<Id> shuffled = seeded->GetAllPowerupsToChoose(1);
    EXPECT_EQ(Make(std::make_shared<SystemRandomSource>(7))->GetAllPowerupsToChoose(1), shuffled);
    EXPECT_NE(shuffled, unshuffled);
    // The working order is shuffled too: two candidates get three segments, the last one two.
    auto counts = Counts(shuffled);
    EXPECT_EQ(counts[Id::Coin], 8);
    // Which candidate gets only two segments depends on the seed, so the counts are sorted before
    // comparing.
    std::vector<int> repeats = {counts[Id::MiniDrone], counts[Id::SpikeTrap], counts[Id::WeaponActivePowerup]};
    std::sort(repeats.begin(), repeats.end());
    EXPECT_EQ(repeats, (std::vector<int>{2, 3, 3}));
}

TEST_F(LuckyChestSystemTest, SegmentIconsFollowTheWheelListAsTheCallerReordersIt) {
    Hold({{Id::WeaponActivePowerup, 3}, {Id::Attack, 1}});
    // An entry that the configuration does not define: it can reach the wheel as a held passive
    // but has no icon to show.
    powerups->inventory.push_back({Id::Experience, PowerupType::Passive, 1, false, 0});
    auto system = Make();
    // Taken by reference on purpose: sorting it reorders the chest's own list, which the icons are
    // then read from. A copy would leave the icons in the drawn order.
    auto& wheel = system->GetAllPowerupsToChoose(2);
    std::sort(wheel.begin(), wheel.end());
    ASSERT_EQ(wheel[0], Id::Attack);
    ASSERT_EQ(wheel[1], Id::Experience);
    const auto icons = system->GetAllPowerupSprites();
    ASSERT_EQ(icons.size(), 15u);  // Experience has no definition
    EXPECT_TRUE(icons[0] == sprites[2].get());
    // The skipped Experience segment shifts later icons down by one, so the 13 coins at wheel
    // positions 2 to 14 appear at 1 to 13, and the evolution at 15 appears at 14.
    for (size_t k = 1; k < 14; ++k) EXPECT_TRUE(icons[k] == sprites[7].get()) << k;
    EXPECT_TRUE(icons[14] == weaponEvoSprite.get());
}

TEST_F(LuckyChestSystemTest, WonSegmentsLevelUpAndComeBackInInventoryOrder) {
    Hold({{Id::MiniDrone, 1}, {Id::WeaponActivePowerup, 1}, {Id::SpikeTrap, 3}});
    auto system = Make();
    // The wheel is written by hand and passed in, which shows that claiming works on the caller's
    // list and not on one drawn earlier.
    std::vector<Id> wheel(16, Id::Coin);
    wheel[3] = Id::WeaponActivePowerup;
    wheel[9] = Id::MiniDrone;
    wheel[14] = Id::Attack;
    // Indices 16 and -1 lie outside the wheel and are dropped without an error. The other four are
    // the weapon at 3, coins at 0 and 8, and the drone at 9. Attack at 14 is not landed on, so it
    // stays unchanged.
    const auto won = system->GetPowerupsData(wheel, {3, 0, 16, 9, -1, 8});

    // The order follows the inventory, not the arrows, and both coins are kept rather than merged.
    // Levels are those after the win: 1 becomes 2, while a coin stays at 0.
    EXPECT_EQ(won.ids, (std::vector<Id>{Id::MiniDrone, Id::Coin, Id::Coin, Id::WeaponActivePowerup}));
    EXPECT_EQ(won.levels, (std::vector<int32_t>{2, 0, 0, 2}));
    // A coin segment is listed without the pack's level-up step.
    EXPECT_EQ(powerups->updates, (std::vector<std::pair<Id, int32_t>>{{Id::MiniDrone, 1}, {Id::WeaponActivePowerup, 1}}));
    ASSERT_EQ(won.powerups.size(), 4u);
    EXPECT_EQ(won.powerups[0].powerupNameLocXKey, "NAME_MiniDrone");
    EXPECT_EQ(won.powerups[1].powerupNameLocXKey, "NAME_Coin");
    // The weapon's data does not come from its definition, which would give
    // NAME_WeaponActivePowerup. Sprite and descriptions are those handed to SetWeaponData, and the
    // name comes from the gear looked up by key.
    const PowerupData& weapon = won.powerups[3];
    EXPECT_EQ(weapon.powerupType, PowerupType::Active);
    EXPECT_TRUE(weapon.powerupSprite == weaponSprite.get());
    EXPECT_EQ(weapon.powerupNameLocXKey, "AXE_RARE");
    EXPECT_EQ(gears->requested, std::vector<std::string>{"weapon_axe"});
    EXPECT_EQ(weapon.powerupDescriptionLocXKeys.Keys(),
              (std::vector<PowerupLevel>{PowerupLevel::Level1, PowerupLevel::Level2, PowerupLevel::Level3}));
    EXPECT_EQ(weapon.powerupDescriptionLocXKeys.Values(), (std::vector<std::string>{"AXE_1", "AXE_2", "AXE_3"}));
}

TEST_F(LuckyChestSystemTest, AWonEvolutionIsTakenThroughItsOwnEntry) {
    Hold({{Id::MiniDrone, 3}, {Id::WindWhirl, 1}, {Id::WeaponActivePowerup, 3}, {Id::WeaponEvolutionPowerup, 1}});
    auto system = Make();
    const std::vector<Id> wheel = system->GetAllPowerupsToChoose(2);
    // If an id were missing this would give the wheel's size, which claiming drops, so the id
    // check below would fail.
    const auto at = [&](Id id) { return static_cast<int32_t>(std::find(wheel.begin(), wheel.end(), id) - wheel.begin()); };
    // Both evolutions stand at 1 and end at 2 through their own entries; the actives at 3 are not
    // raised, which the fake would answer with an exception.
    const auto won = system->GetPowerupsData(wheel, {at(Id::WeaponEvolutionPowerup), at(Id::WindWhirl)});
    EXPECT_EQ(won.ids, (std::vector<Id>{Id::WindWhirl, Id::WeaponEvolutionPowerup}));
    EXPECT_EQ(won.levels, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(won.powerups[0].powerupNameLocXKey, "NAME_WindWhirl");
    EXPECT_EQ(won.powerups[1].powerupType, PowerupType::Evolution);
    // The weapon's evolution has its own sprite from SetWeaponData, separate from the base
    // weapon's.
    EXPECT_TRUE(won.powerups[1].powerupSprite == weaponEvoSprite.get());
}

TEST_F(LuckyChestSystemTest, TheInventoryIsReadOnlyBetweenInitializeAndCleanUp) {
    auto system = Make();
    // After CleanUp both drawing and claiming throw instead of working on an old inventory, and a
    // second Initialize makes the same object usable again.
    system->CleanUp();
    EXPECT_THROW(system->GetAllPowerupsToChoose(1), platform::InvalidOperationException);
    EXPECT_THROW(system->GetPowerupsData({Id::Coin}, {0}), platform::InvalidOperationException);
    system->Initialize();
    // A single coin segment is enough here, since claiming does not need a full wheel of 16.
    EXPECT_EQ(system->GetPowerupsData({Id::Coin}, {0}).ids, std::vector<Id>{Id::Coin});
}

}  // namespace quorvex::tests::LuckyChestSystemTest

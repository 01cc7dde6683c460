/*
 * Checks what the pause system writes to its screen: three counters taken from the player's stats,
 * then one slot for each held power-up that has a definition. The fixture builds an inventory in
 * which everything starts at level 0, meaning not held, along with definitions, sprites and
 * evolution rules. A test raises some entries, constructs the system and calls Inject, which fills
 * the recording screen before it returns. The slot table is mostly about which icon an evolved
 * power-up shows.
 */
#include "Level/Powerups/QuorvexPauseSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level/Powerups/PowerupConfiguration.h"
#include "InventoryPowerupFake.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexPauseSystemTest {

using Id = PowerupId;

namespace {

// All methods write to one list, so a test can check the order between counters, clearing and
// slots, and not just that each call happened.
class RecordingPauseScreen final : public IQuorvexPauseScreen {
public:
    void UpdateKillCounter(int32_t value) override { calls.push_back("kills " + std::to_string(value)); }
    void UpdateCoinCounter(int32_t value) override { calls.push_back("coins " + std::to_string(value)); }
    void UpdateLifeCounter(int32_t value) override { calls.push_back("lives " + std::to_string(value)); }
    void ClearPowerupSlots() override { calls.push_back("clear"); }
    void UpdatePowerupSlots(const std::vector<PowerupSlotData>& list) override {
        calls.push_back("slots");
        slots = list;
    }
    std::vector<std::string> calls;
    std::vector<PowerupSlotData> slots;
};

// The comparable part of a slot. It holds the sprite's name instead of the sprite, so a table can
// state the expected icon as plain text.
struct Slot {
    Id id;
    std::string sprite;
    int32_t level;
    bool isEvolution;

    bool operator==(const Slot&) const = default;
};

// Lets the test framework print readable slots when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Slot& s) {
    return out << ToString(s.id) << " " << s.sprite << " " << s.level << (s.isEvolution ? " evolved" : "");
}

struct Held {
    Id id;
    int32_t level;
    bool isEvolution = false;
};

// One row of the icon table: what the player holds, and the slots expected from it in inventory
// order.
struct PauseCase {
    std::string name;
    std::vector<Held> held;
    std::vector<Slot> slots;
};

class QuorvexPauseSystemTest : public ::testing::Test {
protected:
    std::shared_ptr<powerupfakes::InventoryPowerupSystem> powerups = std::make_shared<powerupfakes::InventoryPowerupSystem>();
    std::shared_ptr<PowerupConfiguration> configuration = std::make_shared<PowerupConfiguration>();
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    std::vector<std::shared_ptr<platform::Sprite>> sprites;

    std::shared_ptr<platform::Sprite> MakeSprite(const std::string& name) {
        // The fixture keeps a share in every sprite, so they live for the whole test whatever the
        // configuration and inventory hold on to.
        sprites.push_back(std::make_shared<platform::Sprite>(name, platform::Rect{}));
        return sprites.back();
    }

    void SetUp() override {
        // The weapon's two icons come from the power-up system, not from a definition. Their names
        // differ from the definitions' "T_" + id names, so a test can tell which source was used.
        powerups->weaponSprite = MakeSprite("T_Weapon");
        powerups->weaponEvolutionSprite = MakeSprite("T_WeaponEvo");
        // Impalers, the evolution of SpikeTrap, has a rule but no definition.
        const std::vector<std::pair<Id, PowerupType>> definitions = {
            {Id::MiniDrone, PowerupType::Active},           {Id::SpikeTrap, PowerupType::Active},
            {Id::Attack, PowerupType::Passive},             {Id::WindWhirl, PowerupType::Evolution},
            {Id::WeaponActivePowerup, PowerupType::Active}, {Id::WeaponEvolutionPowerup, PowerupType::Evolution},
        };
        // The order of this list becomes the inventory order, and with it the expected order of
        // the slots.
        for (const auto& [id, type] : definitions) {
            PowerupData data;
            data.powerupType = type;
            data.powerupSprite = MakeSprite("T_" + ToString(id));
            configuration->powerupDefinitionsDict.Set(id, data);
            powerups->inventory.push_back({id, type, 0, false, 0});
        }
        // Impalers can be held, as it is in the inventory, but has no definition to show.
        powerups->inventory.push_back({Id::Impalers, PowerupType::Evolution, 0, false, 0});
        // Impalers and WindWhirl both have a rule starting from MiniDrone. Impalers is undefined,
        // so an evolved MiniDrone has to pass over it and take WindWhirl's icon. The rule from
        // SpikeTrap leads to Rapture, which has no definition either, so an evolved SpikeTrap
        // keeps its own icon.
        configuration->powerupRulesDict.Set(Id::Impalers, {Id::MiniDrone, Id::Attack});
        configuration->powerupRulesDict.Set(Id::WindWhirl, {Id::MiniDrone, Id::Attack});
        configuration->powerupRulesDict.Set(Id::Rapture, {Id::SpikeTrap, Id::Attack});
        configuration->powerupRulesDict.Set(Id::WeaponEvolutionPowerup, {Id::WeaponActivePowerup, Id::Attack});
    }
};

std::vector<Slot> Slots(const std::vector<PowerupSlotData>& slots) {
    std::vector<Slot> out;
    // A slot without a sprite gets an empty name, so a missing icon shows up as a failed
    // comparison instead of a crash.
    for (const auto& s : slots) out.push_back({s.powerupId, s.powerupSprite ? s.powerupSprite->name : "", s.powerupLevel, s.isEvolution});
    return out;
}

}  // namespace

TEST_F(QuorvexPauseSystemTest, FillsTheCountersThenTheSlotsOfWhatIsHeld) {
    // The stats are floats and the counters whole numbers; the fractions show that values are cut
    // off, not rounded: 41.9 becomes 41.
    stats->stats = {{PlayerStats::CurrentEnemyKillCount, 41.9f}, {PlayerStats::CurrentCoinCount, 250.5f},
                     {PlayerStats::CurrentLifeCount, 2}};
    powerups->Entry(Id::WeaponActivePowerup).powerupLevel = 1;
    // The sort order of 4 is there to be passed through. It does not order the slots: the weapon's
    // 0 is lower, yet Attack still comes first.
    powerups->Entry(Id::Attack) = {Id::Attack, PowerupType::Passive, 2, false, 4};
    RecordingPauseScreen screen;
    QuorvexPauseSystem(powerups, configuration, stats).Inject(screen);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"kills 41", "coins 250", "lives 2", "clear", "slots"}));
    // Inventory order: the passive comes before the weapon.
    ASSERT_EQ(screen.slots.size(), 2u);
    EXPECT_EQ(screen.slots[0].powerupId, Id::Attack);
    EXPECT_EQ(screen.slots[0].powerupType, PowerupType::Passive);
    EXPECT_EQ(screen.slots[0].sortOrder, 4);
    EXPECT_EQ(screen.slots[1].powerupId, Id::WeaponActivePowerup);
    EXPECT_EQ(screen.slots[1].powerupType, PowerupType::Active);
}

TEST_F(QuorvexPauseSystemTest, IconsShowTheWeaponAndTheEvolutionsTaken) {
    // Being held and being evolved are separate. The evolved flag on the base power-up changes its
    // icon, while the evolution has a slot of its own with the flag unset. With MiniDrone at 3 and
    // WindWhirl at 1 but no flag, MiniDrone keeps its own icon.
    const std::vector<PauseCase> cases = {
        {"only the weapon", {{Id::WeaponActivePowerup, 1}}, {{Id::WeaponActivePowerup, "T_Weapon", 1, false}}},
        {"the weapon evolved",
         {{Id::WeaponActivePowerup, 3, true}, {Id::WeaponEvolutionPowerup, 2}},
         {{Id::WeaponActivePowerup, "T_WeaponEvo", 3, true}, {Id::WeaponEvolutionPowerup, "T_WeaponEvolutionPowerup", 2, false}}},
        {"an evolved active shows its first defined evolution",
         {{Id::MiniDrone, 3, true}, {Id::WindWhirl, 2}},
         {{Id::MiniDrone, "T_WindWhirl", 3, true}, {Id::WindWhirl, "T_WindWhirl", 2, false}}},
        {"an evolved active whose evolution has no definition", {{Id::SpikeTrap, 3, true}},
         {{Id::SpikeTrap, "T_SpikeTrap", 3, true}}},
        {"an available evolution not taken yet",
         {{Id::MiniDrone, 3}, {Id::WindWhirl, 1}},
         {{Id::MiniDrone, "T_MiniDrone", 3, false}, {Id::WindWhirl, "T_WindWhirl", 1, false}}},
        {"entries without a definition are left out", {{Id::Attack, 1}, {Id::Impalers, 2}}, {{Id::Attack, "T_Attack", 1, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one inventory, so each starts by putting every entry back to not held;
        // otherwise levels from the row before would add slots.
        for (auto& entry : powerups->inventory) entry.powerupLevel = 0, entry.isEvolution = false;
        for (const auto& h : c.held) {
            powerups->Entry(h.id).powerupLevel = h.level;
            powerups->Entry(h.id).isEvolution = h.isEvolution;
        }
        RecordingPauseScreen screen;
        // A new system and screen for each row keep the recorded slots from mixing.
        QuorvexPauseSystem(powerups, configuration, stats).Inject(screen);
        EXPECT_EQ(Slots(screen.slots), c.slots);
    }
}

}  // namespace quorvex::tests::QuorvexPauseSystemTest

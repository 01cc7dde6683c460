/*
 * Drives the gear handlers over a real PlayerStateSystem built by the shared harness. Changes go
 * in through direct methods or Invoke requests, and results are read back from the handlers, the
 * system's state, its revision counter and a log of published quest events. Each test gets a new
 * fixture, so profile and log start fresh, but the cases of a table share one profile and can
 * build on what earlier cases left behind.
 */
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;
namespace quorvex::tests::PlayerStateGearHandlersTest {

using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

PlayerStateGearData Gear(std::string id, std::string asset, std::string rarity, std::string type, int32_t level = 2) {
    return {std::move(id), std::move(asset), std::move(rarity), std::move(type), "fire", level, false, 0};
}

// Members are built top to bottom after the harness base, so Make() finds its storage and brokers
// ready, and the event vector exists before the subscription that fills it. Destruction runs in
// reverse, so the handlers, which refer to the system, go before it does.
struct PlayerStateGearHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::shared_ptr<platform::Broker<QuestTrackingMessage>> quests = std::make_shared<platform::Broker<QuestTrackingMessage>>();
    std::vector<QuestEvent> events;
    platform::Subscription questLog = quests->Subscribe([this](const QuestTrackingMessage& m) { events.push_back(m.eventType); });
    std::unique_ptr<PlayerStateSystem> system = Make();
    PlayerStateGearHandlers handlers{*system, quests};
};

}  // namespace

// The rarity decides whether a second event follows EquipmentObtained: epic and legendary have one
// of their own, mythical has none. A level of 0 comes back as 1.
TEST_F(PlayerStateGearHandlersTest, AddingPublishesByRarityAndFixesLevelZero) {
    struct Case {
        const char* rarity;
        std::vector<QuestEvent> events;
    };
    const Case cases[] = {
        {"epic", {QuestEvent::EquipmentObtained, QuestEvent::ExcellentEquipmentObtained}},
        {"legendary", {QuestEvent::EquipmentObtained, QuestEvent::LegendaryEquipmentObtained}},
        {"mythical", {QuestEvent::EquipmentObtained}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        // The fixture's log spans the whole test, so it is emptied to leave just this case's
        // events for the comparison.
        events.clear();
        EXPECT_EQ(handlers.AddGearData(Gear("a", "sword", c.rarity, "Weapon", 0)).gearLevel, 1);
        EXPECT_EQ(events, c.events);
    }
    // All three cases used the id "a" and three records are stored, so adding does not merge
    // duplicates. A lookup by id then gives the first one added, the epic, and an unknown id gives
    // a record with an empty id.
    EXPECT_EQ(handlers.GetGearData().size(), 3u);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetSpecificGearRequest{"a"}).gearData.gearRarity, "epic");
    EXPECT_EQ(handlers.Invoke(PlayerStateGetSpecificGearRequest{"zz"}).gearData.id, "");
}

TEST_F(PlayerStateGearHandlersTest, RemovingEquippedGearEmptiesItsSlot) {
    handlers.Invoke(PlayerStateAddGearDataRequest{Gear("w1", "bananagun", "common", "Weapon")});
    handlers.Invoke(PlayerStateAddGearDataRequest{Gear("w2", "bananagun", "common", "Weapon")});
    handlers.Invoke(PlayerStateAddGearDataRequest{Gear("h1", "cap", "rare", "Headwear")});
    handlers.Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, "w1"});
    handlers.Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Headwear, "h1"});
    // Removal by asset takes one record, not every match: w1 and w2 are both "bananagun", and the
    // first, w1, goes. As w1 was worn, the weapon slot falls back to "none", while the headwear
    // slot keeps h1.
    handlers.RemoveBananaGunData("bananagun");
    auto state = system->State();
    EXPECT_EQ(state.equippedWeaponId, "none");
    EXPECT_EQ(state.equippedHeadwearId, "h1");
    ASSERT_EQ(state.gearData.size(), 2u);
    EXPECT_EQ(state.gearData[0].id, "w2");
    // The id alone is enough to find the record, since asset, rarity and type are blank here. That
    // leaves h1 as the single piece of gear.
    handlers.Invoke(PlayerStateRemoveGearDataRequest{Gear("w2", "", "", "")});
    EXPECT_EQ(handlers.Invoke(PlayerStateGetAllGearsRequest{}).gears.size(), 1u);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetEquippedGearIdRequest{GearType::Headwear}).gearId, "h1");
    EXPECT_EQ(handlers.GetEquippedGearId(static_cast<GearType>(7)), std::nullopt);
}

// The equipped record read in place is what the slot's id and a copy of its record give: none for
// an empty slot, the shared default for an id no owned gear has, else the live record.
TEST_F(PlayerStateGearHandlersTest, TheEquippedRecordReadInPlaceIsWhatTheIdAndItsCopyGive) {
    handlers.AddGearData(Gear("w1", "sword", "rare", "Weapon", 3));
    handlers.AddGearData(Gear("w2", "axe", "epic", "Weapon", 5));
    struct Case {
        const char* slot;
        const char* worn;  // "-": none
    };
    // An empty string and "none" both mean an empty slot and give a null pointer. "sold" is a set
    // slot whose gear is not owned, so it gives a non-null record with an empty id.
    const Case cases[] = {{"", "-"}, {"none", "-"}, {"w1", "w1"}, {"w2", "w2"}, {"sold", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        handlers.UpdateEquippedGearId(GearType::Weapon, c.slot);
        const PlayerStateGearData* worn = handlers.GetEquippedGear(GearType::Weapon);
        EXPECT_EQ(worn ? worn->id : "-", c.worn);
        const std::string id = handlers.GetEquippedGearId(GearType::Weapon).value_or("");
        if (worn) {
            EXPECT_EQ(*worn, handlers.GetSpecificGear(id));
        }
    }
    handlers.UpdateEquippedGearId(GearType::Weapon, "w1");
    // The argument serves to name the gear: the stored level goes from 3 to 4, whatever level the
    // passed record carries. Reading the slot again shows the new level, so it follows the live
    // record.
    handlers.UpdateGearLevel(Gear("w1", "", "", ""));
    EXPECT_EQ(handlers.GetEquippedGear(GearType::Weapon)->gearLevel, 4);
    EXPECT_EQ(handlers.GetEquippedGear(GearType::Headwear), nullptr) << "a slot never set";
    EXPECT_EQ(handlers.GetEquippedGear(static_cast<GearType>(7)), nullptr);
}

// Every call in the table raises the revision by exactly one, including those that find no gear or
// slot to change.
TEST_F(PlayerStateGearHandlersTest, LevelsAndSlotsMarkEvenWhenNothingMatches) {
    handlers.AddGearData(Gear("g", "axe", "rare", "Weapon", 3));
    struct Case {
        const char* name;
        std::function<void()> run;
        int32_t level;
    };
    // The order matters, as the level carries over: 3 becomes 4, stays 4 for the unowned "x", is
    // reset to 1, and stays 1 when the slot is out of range.
    const Case cases[] = {
        {"level up", [&] { handlers.UpdateGearLevel(Gear("g", "", "", "")); }, 4},
        {"level up of unowned", [&] { handlers.UpdateGearLevel(Gear("x", "", "", "")); }, 4},
        {"reset", [&] { handlers.ResetGearLevel(Gear("g", "", "", "")); }, 1},
        {"slot outside the types", [&] { handlers.UpdateEquippedGearId(static_cast<GearType>(9), "g"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto revision = system->InternalRevision();
        c.run();
        EXPECT_EQ(system->InternalRevision(), revision + 1);
        EXPECT_EQ(handlers.GetSpecificGear("g").gearLevel, c.level);
    }
}

TEST_F(PlayerStateGearHandlersTest, RandomWeaponGrantsTheStarterWhenNoneIsOwned) {
    handlers.AddGearData(Gear("h", "cap", "rare", "Headwear"));
    // Drops whatever adding the cap published, so the later check sees the starter's event alone.
    events.clear();
    const auto starter = handlers.Invoke(PlayerStateGetRandomGearRequest{}).gearData;
    EXPECT_EQ(starter.gearAssetId, "bananagun");
    EXPECT_EQ(starter.id.size(), 36u);
    EXPECT_TRUE(starter.newlyAdded);
    EXPECT_EQ(starter.gearElementType, "plant");
    EXPECT_EQ(events, std::vector<QuestEvent>{QuestEvent::EquipmentObtained});
    // Granting the starter does not equip it. A second call finds it as the one owned weapon and
    // returns it again, so the total stays at two: cap and starter.
    EXPECT_EQ(system->State().equippedWeaponId, "none");
    EXPECT_EQ(handlers.GetRandomWeapon().id, starter.id);
    EXPECT_EQ(handlers.GetGearData().size(), 2u);
}

}  // namespace quorvex::tests::PlayerStateGearHandlersTest

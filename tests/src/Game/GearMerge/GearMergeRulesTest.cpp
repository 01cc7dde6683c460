/*
 * Checks the merge rules on hand-built gear records, without a screen, a profile or shipped
 * content. The plan tests hand an inventory, a category and the equipped id to the recursive
 * calculation and compare both the consumed ids and the kinds created. The manual tests cover sets
 * picked by hand: whether they fit together, what record they give, who may be a partner and which
 * slot a tapped item takes. Those calls are static; the last test builds an instance, because
 * maximum levels and base values are read from a configuration.
 */
#include "Game/GearMerge/GearMergeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

namespace quorvex::tests::GearMergeRulesTest {

namespace {

// Level 7 and the false flag differ from the 1 and true expected of a merged record, so a result
// that copied them from its ingredients would fail the full comparison in the headwear test. The
// tier comes early in the parameters but last in the record.
PlayerStateGearData MergeGear(std::string id, std::string rarity, int32_t tier = 0, std::string type = "Headwear",
                              std::string asset = "cap", std::string element = "plant") {
    return PlayerStateGearData{std::move(id), std::move(asset), std::move(rarity), std::move(type), std::move(element), 7, false, tier};
}

// n records "<prefix>1".."<prefix>n" of one rarity and tier.
std::vector<PlayerStateGearData> MergeGears(int n, const std::string& prefix, const std::string& rarity, int32_t tier = 0,
                                            const std::string& type = "Headwear") {
    std::vector<PlayerStateGearData> gears;
    for (int i = 1; i <= n; ++i) gears.push_back(MergeGear(prefix + std::to_string(i), rarity, tier, type));
    return gears;
}

// Takes the first list by value and appends to that copy, so the caller's list stays as it was.
// The order matters, because the plan tests compare consumed ids as an ordered list.
std::vector<PlayerStateGearData> Join(std::vector<PlayerStateGearData> a, const std::vector<PlayerStateGearData>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Keeps order and duplicates, so a comparison also fails when an item is consumed twice or in
// another order.
std::vector<std::string> Ids(const std::vector<PlayerStateGearData>& gears) {
    std::vector<std::string> ids;
    for (const auto& gear : gears) ids.push_back(gear.id);
    return ids;
}

// Leaves the ids out, because a merged item gets a generated one that a test cannot know
// beforehand.
std::vector<std::pair<std::string, int32_t>> Kinds(const std::vector<PlayerStateGearData>& gears) {
    std::vector<std::pair<std::string, int32_t>> kinds;
    for (const auto& gear : gears) kinds.emplace_back(gear.gearRarity, gear.gearTier);
    return kinds;
}

}  // namespace

// Three alike commons or uncommons make one of the next rarity, while epics pair up through tiers
// 1 and 2 before they turn legendary. Nine commons give three uncommons and then one rare; eight
// epics give four at tier 1, two at tier 2 and one legendary. Items made and used up on the way
// appear in neither list.
TEST(GearMergeRules, MergeAllPlansClimbFromTheBottomAndKeepOnlyFinalResults) {
    struct Case {
        const char* name;
        std::vector<PlayerStateGearData> owned;
        GearType category;
        std::string equipped;
        // Listed in the order of use, not of the inventory: t1 is owned first but comes after e1
        // and e2, whose merge supplies its partner.
        std::vector<std::string> consumed;
        std::vector<std::pair<std::string, int32_t>> created;
    };
    const Case cases[] = {
        {"nine common", MergeGears(9, "c", "common"), GearType::Headwear, "",
         {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}, {{"rare", 0}}},
        {"five common", MergeGears(5, "c", "common"), GearType::Headwear, "", {"c1", "c2", "c3"}, {{"uncommon", 0}}},
        {"eight epic", MergeGears(8, "e", "epic"), GearType::Headwear, "",
         {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"}, {{"legendary", 0}}},
        {"four epic", MergeGears(4, "e", "epic"), GearType::Headwear, "", {"e1", "e2", "e3", "e4"}, {{"epic", 2}}},
        {"epic tier 1 and two tier 0", Join({MergeGear("t1", "epic", 1)}, MergeGears(2, "e", "epic")), GearType::Headwear, "",
         {"e1", "e2", "t1"}, {{"epic", 2}}},
        {"four legendary tier-2 weapons", MergeGears(4, "w", "legendary", 2, "Weapon"), GearType::Weapon, "", {}, {}},
        // The two Mythical tier-0 results of the first pass merge again and leave the created list.
        {"four legendary tier-2 helmets", MergeGears(4, "h", "legendary", 2), GearType::Headwear, "",
         {"h1", "h2", "h3", "h4"}, {{"mythical", 1}}},
        {"two mythical tier 4", MergeGears(2, "m", "mythical", 4), GearType::Headwear, "", {}, {}},
        {"other designs", {MergeGear("a", "common"), MergeGear("b", "common"), MergeGear("x", "common", 0, "Headwear", "hat")},
         GearType::Headwear, "", {}, {}},
        {"other slot", Join(MergeGears(2, "c", "common"), MergeGears(1, "g", "common", 0, "Eyewear")), GearType::Headwear, "", {}, {}},
        {"the equipped item stays out", MergeGears(3, "c", "common"), GearType::Headwear, "c2", {}, {}},
        {"an unknown rarity counts as common", MergeGears(3, "s", "shiny"), GearType::Headwear, "", {"s1", "s2", "s3"},
         {{"uncommon", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GearMergePlan plan = GearMergeRules::CalculateMergeAllRecursive(c.owned, c.category, c.equipped);
        EXPECT_EQ(Ids(plan.gearsToMergeAll), c.consumed);
        EXPECT_EQ(Kinds(plan.gearsToCreateMergeAll), c.created);
    }
}

// Six commons become two uncommons, which join the free U1 to make the three that a rare needs. U2
// is equipped and W1 belongs to another slot, so neither may be consumed.
TEST(GearMergeRules, AHeadwearMergeAllConsumesTheCommonsAndTheFreeUncommonIntoOneRare) {
    std::vector<PlayerStateGearData> owned = MergeGears(6, "C", "common");
    owned.push_back(MergeGear("U1", "uncommon", 0, "Headwear", "cap", "acid"));
    owned.push_back(MergeGear("U2", "uncommon", 0, "Headwear", "cap", "fire"));
    owned.push_back(MergeGear("W1", "common", 0, "Weapon", "handgun"));
    GameLoggerCapture log;

    const GearMergePlan plan = GearMergeRules::CalculateMergeAllRecursive(owned, GearType::Headwear, "U2");

    EXPECT_EQ(Ids(plan.gearsToMergeAll), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "U1"}));
    ASSERT_EQ(plan.gearsToCreateMergeAll.size(), 1u);
    const PlayerStateGearData& rare = plan.gearsToCreateMergeAll[0];
    // The id is copied from the result because it is generated. The element shows the order within
    // the last set: acid comes from U1, so the owned uncommon stood before the two new plant ones.
    EXPECT_EQ(rare, (PlayerStateGearData{rare.id, "cap", "rare", "Headwear", "acid", 1, true, 0}));
    // 36 characters is the length of a GUID in text form: 32 digits and 4 hyphens.
    EXPECT_EQ(rare.id.size(), 36u);
    // Nine is the whole inventory, 6 + 2 + 1: the weapon and the equipped item are counted
    // although neither can be used.
    EXPECT_TRUE(log.Contains("[MergeAll] Calculating merges for category: Headwear. Total gears in inventory: 9"));
}

// A set is whole at three items for common and rare, and at two for epic and legendary. Design and
// tier must agree, the element need not. Legendary tier 2 depends on the slot: helmets go on to
// mythical, weapons stop there.
TEST(GearMergeRules, ManualSetsAreValidOnlyWhenWholeAndAlike) {
    const auto rares = std::vector<PlayerStateGearData>{MergeGear("r1", "rare", 0, "Headwear", "cap", "fire"),
                                                        MergeGear("r2", "rare", 0, "Headwear", "cap", "plant"),
                                                        MergeGear("r3", "rare", 0, "Headwear", "cap", "acid")};
    struct Case {
        const char* name;
        std::vector<PlayerStateGearData> slots;
        bool valid;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"three common", MergeGears(3, "c", "common"), true},
        {"two common", MergeGears(2, "c", "common"), false},
        {"three common, one at tier 1", {MergeGear("a", "common"), MergeGear("b", "common", 1), MergeGear("c", "common")}, false},
        {"three rare of mixed elements", rares, true},
        {"two epic tier 1", MergeGears(2, "e", "epic", 1), true},
        {"epic tiers 1 and 0", {MergeGear("a", "epic", 1), MergeGear("b", "epic", 0)}, false},
        {"two epic of two designs", {MergeGear("a", "epic"), MergeGear("b", "epic", 0, "Headwear", "hat")}, false},
        {"two legendary tier-2 weapons", MergeGears(2, "w", "legendary", 2, "Weapon"), false},
        {"two legendary tier-2 helmets", MergeGears(2, "h", "legendary", 2), true},
        {"two mythical tier 4", MergeGears(2, "m", "mythical", 4), false},
        {"three of an unknown rarity", MergeGears(3, "s", "shiny"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GearMergeRules::AreGearsCompatibleForMerge(c.slots), c.valid);
    }
    EXPECT_EQ(GearMergeRules::CreateMergeResult(rares).gearElementType, "fire") << "the first item's element";
    // A set that cannot merge gives a record with an empty id instead of an exception, so a caller
    // has to look at the id before using the result.
    EXPECT_TRUE(GearMergeRules::CreateMergeResult(MergeGears(2, "m", "mythical", 4)).id.empty());
    EXPECT_TRUE(GearMergeRules::CreateMergeResult(std::vector<PlayerStateGearData>{}).id.empty());
}

// The two flags given to GetSlotForTappedGear tell whether the second and the third slot are
// taken. A common goes to Second, then to Third, then nowhere; an epic set is whole with two, so
// once Second is taken the answer is None although the third slot is empty.
TEST(GearMergeRules, PartnersAndTappedItemsFollowTheFirstSelection) {
    const auto topWeapon = MergeGear("w1", "legendary", 2, "Weapon");
    const auto topHelmet = MergeGear("h1", "legendary", 2);
    EXPECT_FALSE(GearMergeRules::IsMergePartner(topWeapon, MergeGear("w2", "legendary", 2, "Weapon")));
    EXPECT_TRUE(GearMergeRules::IsMergePartner(topHelmet, MergeGear("h2", "legendary", 2)));
    EXPECT_FALSE(GearMergeRules::IsMergePartner(topHelmet, MergeGear("h3", "legendary", 1)));
    EXPECT_FALSE(GearMergeRules::IsMergePartner(MergeGear("m1", "mythical", 4), MergeGear("m2", "mythical", 4)));
    EXPECT_FALSE(GearMergeRules::IsMergePartner(MergeGear("c1", "common"), MergeGear("c2", "common", 1)));

    using Slot = GearMergeRules::MergeSlot;
    const auto common = MergeGear("c1", "common");
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(common, false, false, MergeGear("c2", "common")), Slot::Second);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(common, true, false, MergeGear("c2", "common")), Slot::Third);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(common, true, true, MergeGear("c2", "common")), Slot::None);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(common, false, false, MergeGear("u", "uncommon")), Slot::None);
    const auto epic = MergeGear("e1", "epic", 1);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(epic, false, false, MergeGear("e2", "epic", 1)), Slot::Second);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(epic, true, false, MergeGear("e2", "epic", 1)), Slot::None);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(topWeapon, false, false, MergeGear("w2", "legendary", 2, "Weapon")), Slot::None);
    // A second Mythical tier 4 is taken into the slot, and the pair is then refused.
    const auto mythical = MergeGear("m1", "mythical", 4);
    EXPECT_EQ(GearMergeRules::GetSlotForTappedGear(mythical, false, false, MergeGear("m2", "mythical", 4)), Slot::Second);
}

// The maximum level is the end of the last cost interval. The base value starts from the rarity's
// own number, gains a share of the gap between two rarities for its tier, and adds the level
// intervals up to the item's level.
TEST(GearMergeRules, MaximumLevelsAndBaseValuesComeFromTheDesignsTables) {
    auto configuration = std::make_shared<GearLevelsConfiguration>();
    BaseGearLevelsData epic;
    epic.baseValue = 100;
    // Neighbouring intervals share a bound, and the last one ends at 30, the epic maximum expected
    // below. The additions on the next line stop at 20, so a maximum read from the wrong table
    // would show.
    epic.coinsCostIntervals = {{{1, 10}, 50}, {{10, 20}, 80}, {{20, 30}, 120}};
    epic.baseValueAdditionIntervals = {{{1, 10}, 5}, {{10, 20}, 8}};
    BaseGearLevelsData legendary;
    legendary.baseValue = 160;
    BaseGearLevelsData mythical;
    mythical.baseValue = 200;
    GearLevelsData cap;
    cap.isAttack = false;
    cap.gearLevels.Set(GearRarityType::Epic, epic);
    cap.gearLevels.Set(GearRarityType::Legendary, legendary);
    cap.gearLevels.Set(GearRarityType::Mythical, mythical);
    configuration->gearLevelDatas.Set("cap", cap);
    GearLevelsData bananagun;
    bananagun.isAttack = true;
    // The starter weapon gets the epic numbers, whose costs run to 30. Its expected maximum of 1
    // therefore comes from a rule of its own and not from an empty table.
    bananagun.gearLevels.Set(GearRarityType::Common, epic);
    configuration->gearLevelDatas.Set("bananagun", bananagun);
    const GearMergeRules rules(configuration);

    // Overwrites the level 7 that MergeGear puts in, because the level enters the base value.
    auto at = [](std::string rarity, int32_t tier, int32_t level, std::string asset = "cap") {
        auto gear = MergeGear("g", std::move(rarity), tier, "Headwear", std::move(asset));
        gear.gearLevel = level;
        return gear;
    };
    EXPECT_EQ(rules.GetMaxLevelForGear(at("epic", 0, 1)), 30);
    EXPECT_EQ(rules.GetMaxLevelForGear(at("legendary", 0, 1)), 1) << "no intervals";
    EXPECT_EQ(rules.GetMaxLevelForGear(at("common", 0, 1, "bananagun")), 1);
    EXPECT_EQ(rules.GetMaxLevelForGear(at("epic", 0, 1, "unknown")), 1);

    struct Case {
        PlayerStateGearData gear;
        int32_t value;
    };
    // At level 15 the first interval adds 9 steps of 5 and the second 5 steps of 8: 100 + 45 + 40
    // = 185. Epic tier 1 adds a third of 160 - 100, giving 120. Mythical has no rarity above it in
    // the table, so tier 2 reuses the gap below: 200 + 40 * 2 / 5 = 216.
    const Case cases[] = {
        {at("epic", 1, 1), 120},        // a third of the way to Legendary
        {at("epic", 0, 15), 185},       // +45 over 1-10 and +40 over 10-15
        {at("epic", 0, 10), 145},       // +45 and +0
        {at("epic", 0, 1), 100},        // level 1 adds nothing
        {at("mythical", 2, 1), 216},    // two fifths of the step above Legendary
        {at("legendary", 1, 1), 173},   // towards Mythical: 160 + 40 / 3, truncated
        {at("common", 0, 1), 0},        // the design has no Common table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear.gearRarity + " tier " + std::to_string(c.gear.gearTier) + " level " + std::to_string(c.gear.gearLevel));
        // The second half of the pair follows the design's isAttack: false for the cap, true for
        // the bananagun below.
        EXPECT_EQ(rules.GetBaseValueForGear(c.gear), std::make_pair(c.value, false));
    }
    EXPECT_EQ(rules.GetBaseValueForGear(at("common", 0, 1, "bananagun")), std::make_pair(100, true))
        << "the starter weapon is looked up like any other design";
    // An unknown design gives 0 and false rather than an error, the same answer as a cap without a
    // table for its rarity.
    EXPECT_EQ(rules.GetBaseValueForGear(at("epic", 0, 1, "unknown")), std::make_pair(0, false));
}

}  // namespace quorvex::tests::GearMergeRulesTest

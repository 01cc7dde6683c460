/*
 * Parses resource texts such as "coins:5" or "gearweight:epic_fire" and checks the items, groups
 * and exceptions that result. ParserTables holds the lookup tables and a scripted random source; a
 * test queues draws in that source, parses a text, and compares the outcome with what those draws
 * must select. Draws have to be queued before Parse or ConvertRandomRangesToAmount runs. One test
 * uses two seeded sources in place of the scripted one to show that equal seeds give equal gear.
 */
#include "Rewards/ResourceParser/ResourceParserSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/SystemRandomSource.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::ResourceParserSystemTest {

namespace {

// Weights are positional. The expected results below tie rarity slots 0, 1 and 3 to common,
// uncommon and epic, and element slots 0 and 2 to plant and fire.
GearWeightsData Weights(RarityWeights rarity, ElementWeights element) { return GearWeightsData{rarity, element}; }

// Two weapons and a cap; weight tables that favour one rarity and one element each.
struct ParserTables : support::ResourceTables {
    // Shared with the parser that System() builds, so a test can queue draws here beforehand and
    // read the number of calls afterwards.
    std::shared_ptr<fakes::RandomSource> random = std::make_shared<fakes::RandomSource>();

    ParserTables() {
        gear->rows["handgun"] = GearData{"handgun", "Weapon", {}, {}};
        gear->rows["cap"] = GearData{"cap", "Headwear", {}, {}};
        // The order matters: an asset draw is an index into this list, so 0 gives the handgun and
        // 1 the cap.
        allGears->gearAssetIds = {"handgun", "cap"};
        gearWeights->rows["epic_fire"] = Weights({0, 0, 0, 1, 0, 0}, {0, 0, 1, 0});
        gearWeights->rows["nothing"] = Weights({}, {});
        gearWeights->rows["zero_first"] = Weights({0, 5, 0, 0, 0, 0}, {0, 0, 2, 0});
        // Bucket 7 of 10 % steps only, and bucket 0 only.
        distributions->rows["seventy"] = RandomRewardDistributionData{10, {0, 0, 0, 0, 0, 0, 0, 1}};
        distributions->rows["bottom"] = RandomRewardDistributionData{10, {1, 0, 0}};
        // Has a step size but no weights, so there is nothing to draw from; the failure test
        // relies on the exception this raises.
        distributions->rows["empty"] = RandomRewardDistributionData{10, {}};
    }

    std::shared_ptr<ResourceParserSystem> System() { return Parser(random); }
};

// Unwraps a group that should hold exactly one gear group with one item. GoogleTest's ASSERT
// macros need a void function, so a wrong shape is recorded with EXPECT and null is returned;
// callers must check for null before using the result.
std::shared_ptr<GearResourceItem> OnlyGear(const std::shared_ptr<IResourceGroup>& group) {
    EXPECT_EQ(group->ChildGroups().size(), 1u);
    if (group->ChildGroups().empty()) return nullptr;
    auto gearGroup = group->ChildGroups()[0];
    EXPECT_NE(std::dynamic_pointer_cast<GearResourceGroup>(gearGroup), nullptr);
    EXPECT_EQ(gearGroup->Items().size(), 1u);
    return std::dynamic_pointer_cast<GearResourceItem>(gearGroup->Items().at(0));
}

// Gives one line per item, for example "Coins/Coins=5": type, key, then the amount.
std::string Describe(const IResourceItem& item) {
    return ToString(item.GetResourceType()) + "/" + item.Key() + "=" + std::to_string(item.Amount());
}

// Keeps the order of the items, so comparing the result with a list also checks their order.
std::vector<std::string> DescribeItems(const IResourceGroup& group) {
    std::vector<std::string> texts;
    for (const auto& item : group.Items()) texts.push_back(Describe(*item));
    return texts;
}

}  // namespace

TEST(ResourceParserSystem, GearWithoutWeightTableComesBackAsWritten) {
    ParserTables tables;
    // The blank after the comma is not part of the element, which comes back as "plant". The
    // rarity written before the bracket becomes the item's key.
    auto gear = OnlyGear(tables.System()->Parse("gear:common(handgun, plant)"));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->Key(), "common");
    EXPECT_EQ(gear->AssetId, "handgun");
    EXPECT_EQ(gear->ElementType, "plant");
    // Everything is given in the text, so the random source must stay untouched.
    EXPECT_EQ(tables.random->callCounter(), 0u);
}

TEST(ResourceParserSystem, WeightTableGearIsDrawnFromTheTables) {
    struct Case {
        const char* text;
        int32_t assetDraw;
        std::deque<float> unitDraws;  // rarity, then element
        const char* rarity;
        const char* asset;
        const char* element;
    };
    // In epic_fire the only weight sits in one slot per table, so a draw of 0.5 lands on slot 3,
    // epic, and on element slot 2, fire. The handgun row then replaces fire with plant because its
    // gear type is Weapon.
    const Case cases[] = {
        // A weapon is always "plant", whatever the element weights say.
        {"gearweight:epic_fire", 0, {0.5f, 0.5f}, "epic", "handgun", "plant"},
        {"gearweight:epic_fire", 1, {0.5f, 0.5f}, "epic", "cap", "fire"},
        // No weight at all: the first entries.
        {"gearweight:nothing", 1, {0.5f, 0.5f}, "common", "cap", "plant"},
        // A draw of exactly 0 skips entries of weight 0, and one at the very top takes the last weighted one.
        {"gearweight:zero_first", 1, {0.0f, 0.0f}, "uncommon", "cap", "fire"},
        {"gearweight:zero_first", 1, {1.0f, 1.0f}, "uncommon", "cap", "fire"},
    };
    for (const auto& c : cases) {
        // Fresh tables for every row, so that draws one row leaves unused cannot reach the next.
        ParserTables tables;
        tables.random->intDraws = {c.assetDraw};
        tables.random->unitDraws = c.unitDraws;
        auto gear = OnlyGear(tables.System()->Parse(c.text));
        ASSERT_NE(gear, nullptr) << c.text;
        EXPECT_EQ(gear->Key(), c.rarity) << c.text << " " << c.assetDraw;
        EXPECT_EQ(gear->AssetId, c.asset) << c.text << " " << c.assetDraw;
        EXPECT_EQ(gear->ElementType, c.element) << c.text << " " << c.assetDraw;
        // Once the gear is drawn it no longer refers to the weight table it came from.
        EXPECT_TRUE(gear->WeightName.empty());
    }
}

// The asset, rarity and element come from the one source the system is given, so a seed repeats them.
TEST(ResourceParserSystem, EveryDrawComesFromTheGivenSource) {
    ParserTables tables;
    // Equal weights leave every rarity and element possible, so matching results have to come from
    // matching draws.
    tables.gearWeights->rows["even"] = Weights({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1});
    auto first = std::make_shared<SystemRandomSource>(7);
    auto second = std::make_shared<SystemRandomSource>(7);
    for (int i = 0; i < 20; ++i) {
        auto a = OnlyGear(tables.Parser(first)->Parse("gearweight:even"));
        auto b = OnlyGear(tables.Parser(second)->Parse("gearweight:even"));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->Key() + a->AssetId + a->ElementType, b->Key() + b->AssetId + b->ElementType);
    }
    // 20 parses with three draws each, for asset, rarity and element, make 60. The count would
    // fall short if a weapon skipped its element draw because its element is fixed anyway.
    EXPECT_EQ(first->callCounter(), 60u);
}

TEST(ResourceParserSystem, RandomGroupsResolveInPlaceAndTheRestOfTheTextStays) {
    ParserTables tables;
    // One draw each for coins, gems and remnant; energy(3,0,1) takes none. The table "seventy" has
    // a total weight of 1, so a draw of 1.0 is the very top and picks its last weighted slot,
    // bucket 7.
    tables.random->rangeDraws = {1.0f, 1.0f, 1.0f};
    // Items written directly come first, then the drawn ones, so gems:2 precedes the 350 coins
    // although it stands later in the text. Remnant gets 70 % of 20, which is 14.
    auto group = tables.System()->Parse(
        "coins:5+random_group(0,0,seventy,coins(100,500,1),gems(400,500,1),energy(3,0,1))+gear:rare(cap,acid)+gems:2+"
        "random_group(0,0,seventy,remnant(10,20,1))");
    // Bucket 7 of 10 % is 350 of 500, raised to the minimum 400 for the gems; the fixed energy entry is not a draw.
    EXPECT_EQ(DescribeItems(*group),
              (std::vector<std::string>{"Coins/Coins=5", "Gems/Gems=2", "Coins/Coins=350", "Gems/Gems=400", "Remnant/Remnant=14"}));
    // Only the gear adds a child group; the items drawn from the two random groups sit directly in
    // the parsed group.
    ASSERT_EQ(group->ChildGroups().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<GearResourceGroup>(group->ChildGroups()[0]), nullptr);
    EXPECT_EQ(group->Items()[2]->AmountBeforeRounding(), 350);
}

TEST(ResourceParserSystem, RandomRangesDrawUniformlyOrByDistribution) {
    struct Case {
        int64_t min;
        int64_t max;
        const char* weightKey;
        // For a uniform row this is the amount before rounding. For a row that names a
        // distribution it is a position along the summed weights and only selects the bucket.
        float drawn;
        int64_t amount;
    };
    const Case cases[] = {
        {10, 10, "", 10.0f, 10},
        // Halves go to the even neighbour.
        {10, 20, "", 12.5f, 12},
        {10, 20, "", 13.5f, 14},
        // Bucket 0 is 0 % of the maximum: the minimum is the floor.
        {40, 200, "bottom", 0.5f, 40},
        {100, 500, "seventy", 1.0f, 350},
        {400, 500, "seventy", 1.0f, 400},
    };
    for (const auto& c : cases) {
        ParserTables tables;
        tables.random->rangeDraws = {c.drawn};
        EXPECT_EQ(tables.System()->ConvertRandomRangesToAmount(c.min, c.max, c.weightKey), c.amount) << c.min << ".." << c.max << " "
                                                                                                     << c.weightKey << " " << c.drawn;
    }
}

TEST(ResourceParserSystem, FailuresOfTheTextAndTheTablesReachTheCaller) {
    ParserTables tables;
    EXPECT_THROW(tables.System()->Parse("coins:"), platform::ArgumentException);
    EXPECT_THROW(tables.System()->Parse("gearweight:unknown"), platform::KeyNotFoundException);
    // Caught by hand because the message is compared as well; an exception of another type leaves
    // the try block and fails the test.
    try {
        tables.System()->Parse("random_group(0,0,empty,coins(1,5,1))");
        ADD_FAILURE() << "an empty distribution was drawn from";
    } catch (const platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Cannot get random by weight from collection since collection is empty");
    }
    // Comes last because it changes the shared tables: with no asset ids left there is no valid
    // index to draw.
    tables.allGears->gearAssetIds.clear();
    EXPECT_THROW(tables.System()->Parse("gearweight:epic_fire"), platform::ArgumentOutOfRangeException);
}

}  // namespace quorvex::tests::ResourceParserSystemTest

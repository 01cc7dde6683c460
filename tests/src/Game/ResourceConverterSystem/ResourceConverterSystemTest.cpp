/*
 * Checks how allowance multiples become rounded amounts and back again, and how reward groups are
 * squashed into one flat group or combined. The tests fill support::ResourceTables with allowance
 * and rounding rows, take a converter from it and compare amounts or the text of DescribeItems.
 * The selected chapter is shared with the converter and read at each call, so changing it after
 * the converter is built changes later answers. Reward texts go through the real parser, which
 * makes its grouping part of what is tested.
 */
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "Resource/AllowanceResourceGroup.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/GearResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::ResourceConverterSystemTest {

namespace {

using platform::Decimal;

// Sets both amounts to the same number, so a described item whose two numbers differ got its raw
// value from a conversion. With the key omitted, the item is described under its type's name, as
// in "Coins/Coins=1(1)".
std::shared_ptr<IResourceItem> Plain(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetAmountBeforeRounding(amount);
    item->SetKey(std::move(key));
    return item;
}

// The item pointers are shared with the group, not cloned, so a test can hand the same object to a
// request both as the item and inside its group.
std::shared_ptr<IResourceGroup> Group(ResourceItemList items, ResourceGroupList children = {}) {
    auto group = std::make_shared<SimpleResourceGroup>();
    group->SetItems(std::move(items));
    group->SetChildGroups(std::move(children));
    return group;
}

// Writes each item as type/key=amount(raw amount) in group order, so comparing the lists checks
// order as well. Child groups are not visited; a test that needs them gone has to check
// ChildGroups() itself.
std::vector<std::string> DescribeItems(const IResourceGroup& group) {
    std::vector<std::string> texts;
    for (const auto& item : group.Items())
        texts.push_back(ToString(item->GetResourceType()) + "/" + item->Key() + "=" + std::to_string(item->Amount()) + "(" +
                        std::to_string(item->AmountBeforeRounding()) + ")");
    return texts;
}

// Parts joined by "+" land in two places: plain amounts, ranges and triggers become items of the
// root, while an allowance or a gear part becomes a child group. In
// "coins:7+allowance(coins:1.3125)" the 7 is Items()[0] and the allowance is ChildGroups()[0].
std::shared_ptr<IResourceGroup> Parse(const std::string& text) { return ResourceStringParser().Parse(text); }

// "default" Coins 50, 80 and 120 from chapters 0, 5 and 10, rounded to 10 and from 1,000 to 100.
struct ConverterTables : support::ResourceTables {
    ConverterTables() {
        // Fields are name, type, first chapter and value of one allowance unit.
        allowances->_data = {{"default", ResourceType::Coins, 0, 50}, {"default", ResourceType::Coins, 5, 80},
                             {"default", ResourceType::Coins, 10, 120}};
        // Fields are name, the raw value the row starts at, and the step to round to: a raw 990
        // uses step 10, a raw 1,000 uses step 100.
        rounding->allowanceRoundingData = {{"default", 0, 10}, {"default", 1000, 100}};
    }
};

}  // namespace

TEST(ResourceConverterSystem, TheAllowanceValueFollowsTheSelectedChapter) {
    support::ResourceTables tables;
    // A foreign entry heads the list: it is never the fallback of another name or type.
    tables.allowances->_data = {{"other", ResourceType::Gems, 0, 999}, {"default", ResourceType::Coins, 1, 10},
                                {"default", ResourceType::Gems, 0, 7}, {"default", ResourceType::Coins, 5, 50},
                                {"default", ResourceType::Coins, 10, 100}};
    auto converter = tables.Converter();
    // Pairs of chapter and expected value. The row with the highest chapter not above the selected
    // one wins, so 9 still uses the row of 5. Chapter 0 lies before the first Coins row, at 1, and
    // takes that first row's value, 10.
    const int64_t byChapter[][2] = {{0, 10}, {1, 10}, {4, 10}, {5, 50}, {9, 50}, {10, 100}, {42, 100}};
    for (const auto& [chapter, value] : byChapter) {
        *tables.selectedChapter = static_cast<int32_t>(chapter);
        EXPECT_EQ(converter->GetAllowanceValue("default", ResourceType::Coins), value) << chapter;
    }
    // The chapter is still 42 here. The single "default" Gems row covers it, and the 999 of
    // "other" must not leak in although its type matches.
    EXPECT_EQ(converter->GetAllowanceValue("default", ResourceType::Gems), 7);

    *tables.selectedChapter = 3;
    // One pair has a known name without that type, the other an unknown name; both must throw
    // rather than answer 0.
    for (const auto& [name, type] : {std::pair{"default", ResourceType::Energy}, std::pair{"unknown", ResourceType::Coins}}) {
        try {
            converter->GetAllowanceValue(name, type);
            // Non-fatal, so the second pair is still tried when the first one fails to throw.
            ADD_FAILURE() << name << " has no allowance";
        } catch (const platform::IndexOutOfRangeException& e) {
            // The text stays the same for Energy; only the area number varies, and it is the
            // selected chapter.
            EXPECT_EQ(e.Message(), "[ResourceConverterSystem] Could no find coin allowance for area 3");
        }
    }
}

TEST(ResourceConverterSystem, ConversionMultipliesRoundsAndKeepsTheRawValue) {
    support::ResourceTables tables;
    tables.allowances->_data = {{"quarter", ResourceType::Coins, 0, 50}, {"half", ResourceType::Coins, 0, 50},
                                {"bare", ResourceType::Coins, 0, 40}};
    // "bare" has no row at all and "half" has none below 100. Both gaps are used by the last two
    // cases.
    tables.rounding->allowanceRoundingData = {{"quarter", 0, 1}, {"quarter", 100, 25}, {"half", 100, 50}};
    auto converter = tables.Converter();
    struct Case {
        const char* name;
        const char* allowance;
        int64_t amount;
        int64_t raw;
    };
    // The raw value is allowance times unit value; the rounding row with the highest start not
    // above it gives the step. For "quarter" 2.5 * 50 = 125, which picks step 25 over step 1 and
    // stays 125. For "half" 1.98 * 50 = 99, just under its only row. A negative multiple keeps its
    // raw -50 while the amount becomes 0.
    const Case cases[] = {
        {"quarter", "2.5", 125, 125},
        // 125 / 50 = 2.5 rounds to 2.
        {"half", "2.5", 100, 125},
        // A raw value below 1 is 0 whatever the rounding; 0.5 is already 0 at halves to even.
        {"quarter", "0.01", 0, 0},
        {"quarter", "-1", 0, -50},
        // No rounding entry covers it: left at 0.
        {"bare", "2", 0, 80},
        {"half", "1.98", 0, 99},
    };
    // Has to exist before the first conversion, or the warnings checked below would be missed.
    GameLoggerCapture log;
    for (const auto& c : cases) {
        // The multiples are parsed from text as decimals, so 1.98 * 50 is exactly 99 with no
        // binary fraction error to shift it.
        const AllowanceConvertResponse converted = converter->ConvertAllowance(c.name, ResourceType::Coins, Decimal::Parse(c.allowance));
        EXPECT_EQ(converted.amount, c.amount) << c.name << " " << c.allowance;
        EXPECT_EQ(converted.amountBeforeRounding, c.raw) << c.name << " " << c.allowance;
    }
    // Comparing the whole list also proves that the 0.01 and -1 cases are silent: a raw value
    // below 1 gives 0 before a rounding row is looked for.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"[ResourceConverterSystem] No rounding of bare covers 80, so it converts to 0",
                                        "[ResourceConverterSystem] No rounding of half covers 99, so it converts to 0"}));
}

TEST(ResourceConverterSystem, AnAllowanceRewardConvertsAtTheSelectedChapter) {
    ConverterTables tables;
    *tables.selectedChapter = 6;
    auto converter = tables.Converter();
    auto reward = Parse("coins:7+allowance(coins:1.3125)");
    auto allowanceGroup = reward->ChildGroups().at(0);
    // Chapter 6 uses the row of chapter 5: 80 * 1.3125 = 105. At step 10 that is 10.5 steps, and
    // the half goes to the even 10, giving 100. The group passed with the item marks it as an
    // allowance.
    const AllowanceConvertResponse converted = converter->Invoke(AllowanceConvertRequest{allowanceGroup->Items().at(0), allowanceGroup});
    EXPECT_EQ(converted.amount, 100);
    EXPECT_EQ(converted.amountBeforeRounding, 105);
    // A plain amount outside an allowance stays as written.
    const AllowanceConvertResponse plain = converter->Invoke(AllowanceConvertRequest{reward->Items().at(0), reward});
    EXPECT_EQ(plain.amount, 7);
    EXPECT_EQ(plain.amountBeforeRounding, 7);

    // A squashed item keeps the rounded amount only.
    auto squashed = converter->Invoke(ResourceSquashConvertRequest{reward}).resources;
    // The sum is 7 + 100 = 107. The raw value is 107 too, not 7 + 105 = 112, so the value before
    // rounding can't be recovered from a squashed item.
    EXPECT_EQ(DescribeItems(*squashed), std::vector<std::string>{"Coins/Coins=107(107)"});
}

TEST(ResourceConverterSystem, RevertingDividesByTheAllowanceValueExactly) {
    ConverterTables tables;
    // Added under their own names, so the "default" rows used by the first checks are unaffected.
    tables.allowances->_data.push_back({"thirty", ResourceType::Coins, 0, 30});
    tables.allowances->_data.push_back({"zero", ResourceType::Coins, 0, 0});
    auto converter = tables.Converter();

    // A plain item outside an allowance group reverts against the "default" Coins value; the
    // request's own amount is not read.
    auto coins = Plain(ResourceType::Coins, 300);
    // 300 / 50 = 6 at chapter 0. Had the request's 999 been used, the answer would be 19.98.
    EXPECT_EQ(converter->Invoke(RevertToAllowanceRequest{coins, Group({coins}), 999}).amount, Decimal(6));
    auto allowanceItem = std::dynamic_pointer_cast<AllowanceResourceItem>(Parse("allowance(coins:1.25)")->ChildGroups()[0]->Items()[0]);
    // An allowance item already carries its multiple, which is returned as it is. That is why
    // neither the null group nor the amount of 0 matters.
    EXPECT_EQ(converter->Invoke(RevertToAllowanceRequest{allowanceItem, nullptr, 0}).amount, Decimal::Parse("1.25"));

    // 100 / 30 has no finite decimal form, yet multiplying the quotient by 30 must give exactly
    // 100 again, so a revert followed by a conversion loses nothing.
    const Decimal third = converter->RevertToAllowance("thirty", ResourceType::Coins, 100);
    EXPECT_EQ(third * Decimal(30), Decimal(100));
    // Only the raw value is compared, because "thirty" has no rounding row and its rounded amount
    // would be 0.
    EXPECT_EQ(converter->ConvertAllowance("thirty", ResourceType::Coins, third).amountBeforeRounding, 100);

    // A row worth 0 is reported like a missing row, with the same exception type and text, instead
    // of reaching the division.
    try {
        converter->RevertToAllowance("zero", ResourceType::Coins, 100);
        ADD_FAILURE() << "divided by a zero allowance";
    } catch (const platform::IndexOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), "[ResourceConverterSystem] Could no find coin allowance for area 0");
    }
}

TEST(ResourceConverterSystem, SquashingFlattensTheGrantableParts) {
    ConverterTables tables;
    auto converter = tables.Converter();
    // squashed is what Squash gives, converted what ConvertAndSquash gives for the same text.
    struct Case {
        const char* text;
        std::vector<std::string> squashed;
        std::vector<std::string> converted;
    };
    // Items of the root come before those of its child groups, which is why the gear in the last
    // case follows the coins written after it. In the allowance case Squash cuts 2.9 to 2, while
    // conversion gives 2.9 * 50 = 145, or 14.5 steps of 10, which rounds to the even 14 and so
    // 140.
    const Case cases[] = {
        {"coins:10+coins:5", {"Coins/Coins=15(15)"}, {"Coins/Coins=15(15)"}},
        // Only the first duplicates item is compared.
        {"gearduplicates(rare,1)+gearduplicates(epic,2)+gearduplicates(epic,3)",
         {"GearDuplicates/rare=1(1)", "GearDuplicates/epic=2(2)", "GearDuplicates/epic=3(3)"},
         {"GearDuplicates/rare=1(1)", "GearDuplicates/epic=2(2)", "GearDuplicates/epic=3(3)"}},
        // Random groups are not squashed; allowances are truncated without conversion.
        {"gems:1+random_group(0,0,w,coins(1,5,1))+allowance(coins:2.9)", {"Gems/Gems=1(1)", "Coins/Coins=2(2)"},
         {"Gems/Gems=1(1)", "Coins/Coins=140(140)"}},
        // A plain amount is never added to one still to be drawn, which the draw would overwrite.
        {"coins:random(10,20,w)+coins:5", {"Coins/Coins=0(0)", "Coins/Coins=5(5)"}, {"Coins/Coins=0(0)", "Coins/Coins=5(5)"}},
        {"trigger:t+gear:rare(cap,acid)+coins:1", {"Trigger/=0(0)", "Coins/Coins=1(1)", "Gear/rare=1(1)"},
         {"Trigger/=0(0)", "Coins/Coins=1(1)", "Gear/rare=1(1)"}},
    };
    for (const auto& c : cases) {
        // One parsed group serves both calls, so Squash must not write its sums into the source.
        // If it stored 10 + 5 in the first coins item, the second call would give 20 instead of
        // 15.
        auto parsed = Parse(c.text);
        EXPECT_EQ(DescribeItems(*converter->Squash(parsed)), c.squashed) << c.text;
        auto converted = converter->ConvertAndSquash(parsed);
        EXPECT_EQ(DescribeItems(*converted), c.converted) << c.text;
        EXPECT_TRUE(converted->ChildGroups().empty());
    }
    // Gear, triggers and ranges are the group's own objects; plain amounts are new.
    auto parsed = Parse("coins:random(10,20,w)+gear:rare(cap,acid)+coins:5");
    // The result holds the range, the new coins item and then the gear, which comes from the child
    // group. Since the range and the gear are shared, a change made to them through the squashed
    // group shows in the parsed one.
    auto squashed = converter->Squash(parsed);
    EXPECT_EQ(squashed->Items()[0], parsed->Items()[0]);
    EXPECT_EQ(squashed->Items()[2], parsed->ChildGroups()[0]->Items()[0]);
    EXPECT_NE(squashed->Items()[1], parsed->Items()[1]);
    // A null group gives an empty group, not null, so the result can be used without a check.
    EXPECT_TRUE(converter->Squash(nullptr)->Items().empty());
}

TEST(ResourceConverterSystem, RandomRangesConvertOnlyForAllowancesAndAreFormatted) {
    ConverterTables tables;
    auto formatter = std::make_shared<fakes::Handler<ResourceFormatRequest, ResourceFormatResponse>>();
    // Echoes the amount behind a "#", so the expected strings show which number was formatted
    // without depending on real formatting.
    formatter->answer = [](const ResourceFormatRequest& r) { return ResourceFormatResponse{"#" + std::to_string(r.amount)}; };
    auto converter = tables.Converter(formatter);

    auto coins = Plain(ResourceType::Coins, 0);
    AllowanceRandomRangeConvertResponse plain =
        converter->Invoke(AllowanceRandomRangeConvertRequest{coins, Group({coins}), 10, 20, ResourceFormatType::Shortest});
    EXPECT_EQ(plain.minAllowance, 10);
    EXPECT_EQ(plain.maxAllowance, 20);
    EXPECT_EQ(plain.minAllowanceFormatted, "#10");
    EXPECT_EQ(plain.maxAllowanceFormatted, "#20");
    EXPECT_EQ(plain.range, "#10-#20");
    // One request for each bound and none for the range, which is joined from the two finished
    // texts.
    ASSERT_EQ(formatter->requests.size(), 2u);
    EXPECT_EQ(formatter->requests[0].type, ResourceType::Coins);
    EXPECT_TRUE(formatter->requests[0].withPrefix);
    EXPECT_EQ(formatter->requests[0].formatType, ResourceFormatType::Shortest);

    // In an allowance group the bounds are allowance multiples: raw values, before rounding.
    auto allowance = Parse("allowance(coins:random(1,3,w))")->ChildGroups()[0];
    AllowanceRandomRangeConvertResponse converted =
        converter->ConvertAllowanceRandomRange(allowance->Items()[0], allowance, 1, 3, ResourceFormatType::Default);
    // At chapter 0 a unit is worth 50, so the bounds 1 and 3 become 50 and 150.
    EXPECT_EQ(converted.minAllowance, 50);
    EXPECT_EQ(converted.maxAllowance, 150);
    EXPECT_EQ(converted.range, "#50-#150");
}

TEST(ResourceConverterSystem, CombiningTakesTheItemsOfEveryGroupInOrder) {
    ConverterTables tables;
    auto first = Group({Plain(ResourceType::Coins, 1)}, {Group({Plain(ResourceType::Gems, 9)})});
    auto second = Group({Plain(ResourceType::Coins, 2), Plain(ResourceType::Energy, 3)});
    const std::vector<std::shared_ptr<IResourceGroup>> groups = {first, nullptr, second};
    auto combined = tables.Converter()->CombineResourceGroups(groups);
    // Coins 1 and Coins 2 stay separate, unlike in a squash. The null group is skipped, and the
    // Gems 9 in the first group's child is left out because only a group's direct items are taken.
    EXPECT_EQ(DescribeItems(*combined), (std::vector<std::string>{"Coins/Coins=1(1)", "Coins/Coins=2(2)", "Energy/Energy=3(3)"}));
    EXPECT_TRUE(combined->ChildGroups().empty());
}

}  // namespace quorvex::tests::ResourceConverterSystemTest

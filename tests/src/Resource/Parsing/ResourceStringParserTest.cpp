/*
 * Checks that resource strings parse into the right tree of groups and items, and that bad ones
 * fail with the exact message. The two Dump functions flatten a parsed tree into one line of text,
 * going from a group to its items and then down its child groups, so a whole tree is compared as a
 * single string. The tables of text and expectation run each case on a new parser; the last test
 * keeps one parser through failures to show that it can be used again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "Resource/AllowanceResourceGroup.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceGroup.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomGroupResourceItem.h"
#include "Resource/RandomResourceGroup.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Resource/Parsing/ResourceStringParser.h"

using namespace quorvex;

namespace quorvex::tests::ResourceStringParserTest {

namespace {

// One line per tree: Class(type,key,amount,amountBeforeRounding), then [min..max,weightKey] when
// a range is set, then what the class adds. Groups: Class{items;childGroups}.
std::string Dump(const IResourceItem& item) {
    // An item of a class missing from the chain keeps the question mark and so matches no expected
    // tree. The first cast that fits wins, so a class derived from another one here has to be
    // tested before its base.
    std::string kind = "?";
    std::string extra;
    if (dynamic_cast<const SimpleResourceItem*>(&item)) {
        kind = "Simple";
    } else if (const auto* allowance = dynamic_cast<const AllowanceResourceItem*>(&item)) {
        kind = "Allowance";
        // Allowances keep their amount in a decimal of its own, which is why allowance(coins:1.25)
        // shows Amount 0 and then =1.25.
        extra = "=" + allowance->AllowanceAmount.ToString();
    } else if (const auto* dynamic = dynamic_cast<const DynamicResourceItem*>(&item)) {
        kind = "Dynamic";
        if (!dynamic->CustomText.empty()) extra = "text=" + dynamic->CustomText;
    } else if (const auto* gear = dynamic_cast<const GearResourceItem*>(&item)) {
        kind = "Gear";
        if (!gear->AssetId.empty() || !gear->ElementType.empty()) extra = gear->AssetId + "/" + gear->ElementType;
        if (!gear->WeightName.empty()) extra += "weight=" + gear->WeightName;
        // No expected tree contains +items or, further down, +conversion, so an item that came
        // back with either one set would fail its case.
        if (!gear->Items.empty()) extra += "+items";
    } else if (const auto* entry = dynamic_cast<const RandomGroupResourceItem*>(&item)) {
        kind = "Entry";
        // The weight is shown twice, as a number here and as the text key in the range. A weight
        // that is no number reads as 0 in both: trigger(2,3,x) gives [2..3,0]#0.
        extra = "#" + std::to_string(entry->RandomWeightNumber);
        if (entry->Conversion) extra += "+conversion";
    } else if (const auto* trigger = dynamic_cast<const TriggerResourceItem*>(&item)) {
        kind = "Trigger";
        extra = trigger->TriggerName;
    }
    std::string text = kind + "(" + ToString(item.GetResourceType()) + "," + item.Key() + "," +
                       std::to_string(item.Amount()) + "," + std::to_string(item.AmountBeforeRounding()) + ")";
    // The range is left out when both ends are 0 and the key is empty, so fixed amounts stay
    // short: coins:100 is Simple(Coins,Coins,100,100).
    if (item.MinRange() != 0 || item.MaxRange() != 0 || !item.RandomWeightKey().empty()) {
        text += "[" + std::to_string(item.MinRange()) + ".." + std::to_string(item.MaxRange()) + "," +
                item.RandomWeightKey() + "]";
    }
    return text + extra;
}

std::string Dump(const IResourceGroup& group) {
    std::string text = "?";
    if (dynamic_cast<const SimpleResourceGroup*>(&group)) {
        text = "Simple";
    } else if (const auto* allowance = dynamic_cast<const AllowanceResourceGroup*>(&group)) {
        text = "Allowance:" + allowance->AllowanceName;
    } else if (const auto* dynamic = dynamic_cast<const DynamicResourceGroup*>(&group)) {
        text = "Dynamic" + (dynamic->AllowanceName.empty() ? "" : ":" + dynamic->AllowanceName);
    } else if (dynamic_cast<const GearResourceGroup*>(&group)) {
        text = "Gear";
    } else if (const auto* random = dynamic_cast<const RandomResourceGroup*>(&group)) {
        // These are the group's final bounds, which can differ from the written ones. With entries
        // of 1..10 and 1..2, random_group(3,5,...) ends at 12, the sum of their maximums; with
        // entries of 2..3 and 1..1, random_group(0,9,...) starts at 3, the sum of their minimums.
        text = "Random[" + std::to_string(random->MinRange) + ".." + std::to_string(random->MaxRange) + "," +
               random->Weight + "]";
    }
    text += "{";
    for (size_t i = 0; i < group.Items().size(); ++i) text += (i ? " " : "") + Dump(*group.Items()[i]);
    // Written even when there are no child groups, so an item and a child group can't be mistaken
    // for each other: {x;} against {;x}.
    text += ";";
    for (size_t i = 0; i < group.ChildGroups().size(); ++i) text += (i ? " " : "") + Dump(*group.ChildGroups()[i]);
    return text + "}";
}

std::string Parsed(const char* text) { return Dump(*ResourceStringParser().Parse(text)); }

}  // namespace

TEST(ResourceStringParser, EveryFormParsesToItsTree) {
    struct Case {
        const char* text;
        const char* tree;
    };
    // The root is a Simple group in each case; plain resources and triggers are its items, while
    // gear, allowances, conversions and random groups become child groups. Text is lowercased, so
    // Random(10,20,W) gives the key w. A conversion such as [dynamic(k:3)|coins:50] nests twice: a
    // Dynamic group for the left side, holding a Simple group for the right. Brackets are partly
    // optional: [coins:5 and dynamic(k:3)] both parse.
    const Case cases[] = {
        {"coins:100+gems:5", "Simple{Simple(Coins,Coins,100,100) Simple(Gems,Gems,5,5);}"},
        {"energy:1+experience:2+remnant:3+revivetokens:4+questtokens:5+silverkeycard:6+goldenkeycard:-7",
         "Simple{Simple(Energy,Energy,1,1) Simple(Experience,Experience,2,2) Simple(Remnant,Remnant,3,3) "
         "Simple(ReviveTokens,ReviveTokens,4,4) Simple(QuestToken,QuestToken,5,5) "
         "Simple(SilverKeycard,SilverKeycard,6,6) Simple(GoldenKeycard,GoldenKeycard,-7,-7);}"},
        {"COINS:Random(10,20,W)", "Simple{Simple(Coins,Coins,0,0)[10..20,w];}"},
        {"gearduplicates:4", "Simple{Simple(GearDuplicates,GearDuplicates,4,4);}"},
        {"gearduplicates(epic,2)", "Simple{Simple(GearDuplicates,epic,2,2);}"},
        {"gearduplicates(epic,random)(1,5,w)", "Simple{Simple(GearDuplicates,epic,0,0)[1..5,w];}"},
        {"gear:common(handgun, plant)", "Simple{;Gear{Gear(Gear,common,1,1)handgun/plant;}}"},
        {"gearweight:epic_guarantee", "Simple{;Gear{Gear(Gear,,1,1)weight=epic_guarantee;}}"},
        {"allowance(coins:1.25)", "Simple{;Allowance:default{Allowance(Coins,Coins,0,0)=1.25;}}"},
        {"allowance:chest(coins:2+coins:3)",
         "Simple{;Allowance:chest{Allowance(Coins,Coins,0,0)=2 Allowance(Coins,Coins,0,0)=3;}}"},
        {"allowance(coins:1e3+coins:random(1,5,w))",
         "Simple{;Allowance:default{Allowance(Coins,Coins,0,0)=1000 Allowance(Coins,Coins,0,0)[1..5,w]=0;}}"},
        {"[dynamic(k:3)|coins:50]", "Simple{;Dynamic{Dynamic(Dynamic,k,3,3);Simple{Simple(Coins,Coins,50,50);}}}"},
        {"[dynamic(k:3)]", "Simple{;Dynamic{Dynamic(Dynamic,k,3,3);}}"},
        {"dynamic(k:3)]", "Simple{;Dynamic{Dynamic(Dynamic,k,3,3);}}"},
        {"[dynamic(a:1)|[dynamic(b:2)|coins:1]+gems:2]+energy:3",
         "Simple{Simple(Energy,Energy,3,3);Dynamic{Dynamic(Dynamic,a,1,1);Simple{Simple(Gems,Gems,2,2);"
         "Dynamic{Dynamic(Dynamic,b,2,2);Simple{Simple(Coins,Coins,1,1);}}}}}"},
        {"[coins:5", "Simple{Simple(Coins,Coins,5,5);}"},
        {"random_group(3,5,w,coins(1,10,50),gems(1,2,10))",
         "Simple{;Random[3..12,w]{Entry(Coins,Coins,1,0)[1..10,50]#50 Entry(Gems,Gems,1,0)[1..2,10]#10;}}"},
        {"random_group(0,9,w,trigger(2,3,x),dynamic(1,1,5))",
         "Simple{;Random[3..9,w]{Entry(Trigger,Trigger,2,0)[2..3,0]#0 Entry(Dynamic,Dynamic,1,0)[1..1,5]#5;}}"},
        {"trigger:unlock_x+coins:1", "Simple{Trigger(Trigger,,0,0)unlock_x Simple(Coins,Coins,1,1);}"},
        {"coins:1+gear:rare(axe,fire)+gems:2+gearweight:w+trigger:t",
         "Simple{Simple(Coins,Coins,1,1) Simple(Gems,Gems,2,2) Trigger(Trigger,,0,0)t;"
         "Gear{Gear(Gear,rare,1,1)axe/fire;} Gear{Gear(Gear,,1,1)weight=w;}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parsed(c.text), c.tree);
    }
}

// 0.1 has no exact binary form, so an amount that passed through a double could differ from 1/10
// computed in Decimal.
TEST(ResourceStringParser, AllowanceAmountIsTheExactDecimal) {
    auto group = ResourceStringParser().Parse("allowance(coins:0.1)");
    const auto& item = dynamic_cast<const AllowanceResourceItem&>(*group->ChildGroups().at(0)->Items().at(0));
    EXPECT_EQ(item.AllowanceAmount, platform::Decimal(1) / platform::Decimal(10));
}

TEST(ResourceStringParser, MalformedTextFailsWithItsMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Expected where a whole new resource should begin, at the start or after a plus. Inside a
    // form that has already begun, the message speaks of the end of the stream and names what was
    // due.
    const char* endOfString = "[ResourceStringParser] Unexpected end of string, expecting new resource definition.";
    // Spaces are dropped before the tokens are formed, so coins:5 gems:5 fails on 5gems as one
    // token. Fixed amounts stop at 1,000,000,000, so 1000000001 fails although it would fit in 32
    // bits.
    const Case cases[] = {
        {"", endOfString},
        {"   ", endOfString},
        {"coins:5+", endOfString},
        {"[", "[ResourceStringParser] Unexpected end of stream, expected: `Resource | Trigger`"},
        {"coins", "[ResourceStringParser] Unexpected end of stream, expected: `Colon`"},
        {"gearduplicates", "[ResourceStringParser] Unexpected end of stream, expected: `Colon`"},
        {"coins:", "[ResourceStringParser] Unexpected end of stream, expected: `Integer | String`"},
        {"allowance:chest", "[ResourceStringParser] Unexpected end of stream, expected: `ParenthesesOpen`"},
        {"allowance(coins:1", "[ResourceStringParser] Unexpected end of stream, expected: `ParenthesesClosed`"},
        {"[dynamic(k:3)|coins:50", "[ResourceStringParser] Unexpected end of stream, expected: `SquareBracketClosed`"},
        {"[dynamic(k:3)|", "[ResourceStringParser] Unexpected end of stream, expected: `SquareBracketClosed`"},
        {"random_group(3,5,w,coins(x,1,2", "[ResourceStringParser] Unexpected end of stream, expected: `ParenthesesClosed`"},
        {"coins:1.5", "[ResourceStringParser] Unexpected token Decimal (1.5) at 12, expected: `Integer | String`"},
        {"[coins:5]", "[ResourceStringParser] Unexpected token SquareBracketClosed (]) at 15, expected: `Plus`"},
        {"coins:5|gems:1", "[ResourceStringParser] Unexpected token Bar (|) at 12, expected: `Plus`"},
        {"allowance()", "[ResourceStringParser] Unexpected token ParenthesesClosed ()) at 15, expected: `Resource | Trigger`"},
        {"dynamic(k:abc)", "[ResourceStringParser] Unexpected token String (abc) at 18, expected: `Integer`"},
        {"trigger:5", "[ResourceStringParser] Unexpected token Integer (5) at 12, expected: `String`"},
        {"gems:10+[dynamic(k:1)|]",
         "[ResourceStringParser] Unexpected token SquareBracketClosed (]) at 39, expected: `Resource | Trigger`"},
        {"coins:abc", "[ResourceStringParser] Failed parsing abc"},
        {"coins:5 gems:5", "[ResourceStringParser] Failed parsing 5gems"},
        {"coins:random(a,2,w)", "[ResourceStringParser] Failed parsing random"},
        {"coins:random(a,2,w", "[ResourceStringParser] Failed parsing random"},
        {"allowance(coins:x)", "[ResourceStringParser] Failed parsing x"},
        {"gearduplicates(epic,abc)", "[ResourceStringParser] Failed parsing amount abc"},
        {"allowance(gems:1)", "[ResourceStringParser] Unsupported token in the allowance - Resource"},
        {"allowance(trigger:x)", "[ResourceStringParser] Unsupported token in the allowance - Trigger"},
        {"random_group(a,5,w,coins(1,10,50))", "[ResourceStringParser] Failed parsing a or 5 or w from RandomGroup"},
        {"random_group(3,5,w,coins(1,x,50))", "[ResourceStringParser] Failed parsing 1 or x or 50 from RandomGroup"},
        {"random_group(3,5,w,coins(1,3000000000,50))",
         "[ResourceStringParser] Failed parsing 1 or 3000000000 or 50 from RandomGroup"},
        // Amounts no wallet could take without wrapping or sticking at the top of its range.
        {"coins:1000000001", "[ResourceStringParser] Failed parsing 1000000001"},
        {"coins:9223372036854775807", "[ResourceStringParser] Failed parsing 9223372036854775807"},
        {"coins:random(1,9223372036854775807,w)", "[ResourceStringParser] Failed parsing random"},
        {"gearduplicates(epic,5000000000)", "[ResourceStringParser] Failed parsing amount 5000000000"},
        {"allowance(coins:99999999999.5)", "[ResourceStringParser] Failed parsing 99999999999.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only ArgumentException is caught: another exception type escapes and ends the test,
        // while text that parses is reported by ADD_FAILURE and the later cases still run.
        try {
            ResourceStringParser().Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const platform::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_EQ(ResourceStringParser().Parse("coins:1000000000")->Items().front()->Amount(), 1'000'000'000) << "the largest amount reads";
}

// Coins, gems, trigger and dynamic are accepted as entry names elsewhere in these tests. The four
// here begin a form of their own and have no kind to look up, so the failure is a
// KeyNotFoundException rather than an ArgumentException with a parser message.
TEST(ResourceStringParser, RandomGroupEntryWithoutResourceKindIsAMissingKey) {
    for (const char* name : {"gear", "gearweight", "allowance", "random_group"}) {
        SCOPED_TRACE(name);
        const std::string text = std::string("random_group(3,5,w,") + name + "(1,10,50))";
        EXPECT_THROW(ResourceStringParser().Parse(text), platform::KeyNotFoundException);
    }
}

TEST(ResourceStringParser, ConversionsNestAtMostThirtyTwoDeep) {
    // Wraps one coin item in the given number of conversions: nested(2) is
    // [dynamic(k:1)|[dynamic(k:1)|coins:1]].
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "[dynamic(k:1)|";
        text += "coins:1";
        return text + std::string(depth, ']');
    };
    auto group = ResourceStringParser().Parse(nested(32));
    int levels = 0;
    // Follows the last child group down to the one without children. Each conversion adds two
    // steps, its Dynamic group and the Simple group inside, so 32 conversions give 64; the root
    // itself is not counted.
    for (const IResourceGroup* g = group.get(); !g->ChildGroups().empty(); g = g->ChildGroups().back().get()) ++levels;
    EXPECT_EQ(levels, 64);

    // One parser serves both failing depths and the valid text after them, so a nesting count left
    // over from a failure would make the final parse throw.
    ResourceStringParser parser;
    for (int depth : {33, 10000}) {
        SCOPED_TRACE(depth);
        try {
            parser.Parse(nested(depth));
            ADD_FAILURE() << "parsed";
        } catch (const platform::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "[ResourceStringParser] Conversions nest deeper than 32 levels.");
        }
    }
    // A failed text leaves the parser as new.
    EXPECT_NO_THROW(parser.Parse(nested(32)));
}

}  // namespace quorvex::tests::ResourceStringParserTest

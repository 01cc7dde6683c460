/*
 * Writes the same values to an item of each of six resource classes through the shared interface
 * and compares what is read back, since some answers are stored and others are constants. The
 * second test writes different values, to tell a constant from a stored value that happened to
 * match. The last two cover the key, which falls back to a text derived from the type while no key
 * is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomGroupResourceItem.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"

using namespace quorvex;

TEST(ResourceItems, EachClassFixesItsAnswersWhateverIsWritten) {
    struct Case {
        const char* name;
        // A factory instead of a finished item, so that construction and set-up run inside the
        // traced loop.
        std::function<std::shared_ptr<IResourceItem>()> make;
        ResourceType type;
        bool hidden;
        bool amountHidden;
        int64_t amount;
        const char* key;
    };
    // The loop writes 50, true and "epic" to every item, so a different expected value marks a
    // write that does not show: gear still answers 1 and the trigger 0 for the amount.
    const Case cases[] = {
        {"simple", [] { return std::make_shared<SimpleResourceItem>(); }, ResourceType::Coins, false, false, 50, "epic"},
        {"dynamic", [] { return std::make_shared<DynamicResourceItem>(); }, ResourceType::Dynamic, true, true, 50, "epic"},
        {"gear", [] { return std::make_shared<GearResourceItem>(); }, ResourceType::Gear, false, false, 1, "epic"},
        {"random entry", [] { return std::make_shared<RandomGroupResourceItem>(); }, ResourceType::Coins, false, false, 50,
         "epic"},
        {"allowance",
         [] {
             // Neither the allowance of 2.5 nor the written 50 shows in Amount, which reads 0, and
             // the key stays the type name although "epic" is written.
             auto item = std::make_shared<AllowanceResourceItem>();
             item->SetResourceType(ResourceType::Coins);
             item->AllowanceAmount = platform::Decimal::Parse("2.5");
             return item;
         },
         ResourceType::Coins, false, false, 0, "Coins"},
        {"trigger", [] { return std::make_shared<TriggerResourceItem>(); }, ResourceType::Trigger, true, true, 0, "epic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        item->SetIsHidden(true);
        item->SetIsAmountHidden(true);
        item->SetAmount(50);
        item->SetAmountBeforeRounding(50);
        item->SetKey("epic");
        item->SetMinRange(3);
        item->SetMaxRange(9);
        item->SetRandomWeightKey("w");
        EXPECT_EQ(item->GetResourceType(), c.type);
        EXPECT_EQ(item->IsHidden(), c.hidden);
        EXPECT_EQ(item->IsAmountHidden(), c.amountHidden);
        EXPECT_EQ(item->Amount(), c.amount);
        EXPECT_EQ(item->AmountBeforeRounding(), c.amount);
        EXPECT_EQ(item->Key(), c.key);
        EXPECT_EQ(item->MinRange(), 3);
        EXPECT_EQ(item->MaxRange(), 9);
        EXPECT_EQ(item->RandomWeightKey(), "w");
    }
}

TEST(ResourceItems, FixedAnswersIgnoreWritesOfTheOtherValue) {
    TriggerResourceItem trigger;
    // The true read back in the table above could be stored or fixed; writing false here shows
    // that it is fixed.
    trigger.SetIsHidden(false);
    trigger.SetIsAmountHidden(false);
    EXPECT_TRUE(trigger.IsHidden());
    EXPECT_TRUE(trigger.IsAmountHidden());
    EXPECT_EQ(trigger.Amount(), 0);

    GearResourceItem gear;
    gear.SetResourceType(ResourceType::Coins);
    EXPECT_EQ(gear.GetResourceType(), ResourceType::Gear);
    EXPECT_EQ(gear.Amount(), 1);

    DynamicResourceItem dynamic;
    dynamic.SetResourceType(ResourceType::Gems);
    EXPECT_EQ(dynamic.GetResourceType(), ResourceType::Dynamic);
    // This flag was not written here. False now and true in the table mean that the dynamic item
    // stores it, unlike its type.
    EXPECT_FALSE(dynamic.IsHidden());
}

TEST(ResourceItems, SimpleItemKeyFallsBackToTheTypeName) {
    SimpleResourceItem item;
    item.SetResourceType(ResourceType::GearDuplicates);
    EXPECT_EQ(item.Key(), "GearDuplicates");
    item.SetKey("epic");
    EXPECT_EQ(item.Key(), "epic");
    // An empty key counts as no key, so the fallback returns.
    item.SetKey("");
    EXPECT_EQ(item.Key(), "GearDuplicates");
}

TEST(ResourceItems, DefaultKeysAreTheTypeNamesAtTheirStoredNumbers) {
    struct Case {
        uint8_t number;
        const char* key;
    };
    // The numbers are spelled out so that renumbering the enumerators fails here. 11 and 101 have
    // no name, and their key is the number in decimal.
    const Case cases[] = {{0, "Coins"},         {5, "Gear"},     {6, "GearDuplicates"}, {10, "QuestToken"},
                          {100, "Dynamic"},     {200, "Trigger"}, {11, "11"},            {101, "101"}};
    for (const auto& c : cases) {
        SimpleResourceItem item;
        item.SetResourceType(static_cast<ResourceType>(c.number));
        EXPECT_EQ(item.Key(), c.key);
    }
}

/*
 * Checks the factory functions that build resource items and wrap them in groups, and the test
 * that tells a fixed amount from one still to be rolled. Single items come first and are told
 * apart by their concrete type, then the group helpers are run through a table of inputs. The last
 * test changes the maximum range of one item and asks each time whether its amount counts as
 * random.
 */
#include "Shared/Templates/Utils/ResourceHelper.h"

#include <gtest/gtest.h>

#include "Resource/DynamicResourceItem.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"

namespace quorvex::tests::ResourceHelperTest {

namespace {

TEST(ResourceHelper, CreateResourceMakesAFixedItemOfTheKindsType) {
    // A range of 10 to 100 is passed along with the amount, yet the item must come out fixed at 50
    // with a minimum of 0.
    auto gems = ResourceHelper::CreateResource(ResourceType::Gems, 50, 10, 100, "", false, false, "");
    ASSERT_NE(dynamic_cast<SimpleResourceItem*>(gems.get()), nullptr);
    EXPECT_EQ(gems->GetResourceType(), ResourceType::Gems);
    EXPECT_EQ(gems->Amount(), 50);
    EXPECT_EQ(gems->AmountBeforeRounding(), 50);
    EXPECT_EQ(gems->MinRange(), 0);
    EXPECT_FALSE(ResourceExtensions::HasRandomAmount(*gems)) << "the ranges are not applied";

    auto dynamic = ResourceHelper::CreateResource(ResourceType::Dynamic, 3, 0, 0, "chest", true, true, "Mystery");
    auto* asDynamic = dynamic_cast<DynamicResourceItem*>(dynamic.get());
    ASSERT_NE(asDynamic, nullptr);
    EXPECT_EQ(asDynamic->CustomText, "Mystery");
    EXPECT_EQ(dynamic->Key(), "chest");
    EXPECT_TRUE(dynamic->IsHidden());
    EXPECT_TRUE(dynamic->IsAmountHidden());

    // The returned owner is a temporary that lives to the end of this full expression, so the raw
    // pointer may be cast and compared here but not kept.
    EXPECT_NE(dynamic_cast<TriggerResourceItem*>(
                  ResourceHelper::CreateResource(ResourceType::Trigger, 1, 0, 0, "t", false, false, "").get()),
              nullptr);
}

TEST(ResourceHelper, GroupsHoldExactlyTheirItems) {
    auto item = ResourceHelper::CreateResource(ResourceType::Coins, 5, 0, 0, "", false, false, "");
    auto group = ResourceHelper::CreateSimpleResourceGroup(item);
    ASSERT_EQ(group->Items().size(), 1u);
    // This compares pointers, so the group must hold the very item passed in and not an equal
    // copy.
    EXPECT_EQ(group->Items()[0], item);
    EXPECT_TRUE(group->ChildGroups().empty());

    const struct {
        std::shared_ptr<SimpleResourceGroup> group;
        ResourceType type;
        // With no key, or an empty one, the item answers with its type's name, as "Gems" for
        // GetGemsGroup(7, ""); a given key such as "bonus" is kept.
        const char* key;
    } cases[] = {
        {ResourceHelper::GetCoinsGroup(10), ResourceType::Coins, "Coins"},
        {ResourceHelper::GetEnergyGroup(2, "bonus"), ResourceType::Energy, "bonus"},
        {ResourceHelper::GetGemsGroup(7, ""), ResourceType::Gems, "Gems"},
        {ResourceHelper::GetDynamicGroup(1, "crate", false, false, "Crate"), ResourceType::Dynamic, "crate"},
    };
    for (const auto& c : cases) {
        // Fatal, because the lines below index the first item and an empty list would make that
        // undefined.
        ASSERT_EQ(c.group->Items().size(), 1u);
        EXPECT_EQ(c.group->Items()[0]->GetResourceType(), c.type);
        EXPECT_EQ(c.group->Items()[0]->Key(), c.key);
        EXPECT_FALSE(c.group->Items()[0]->IsHidden());
    }

    auto allowance = ResourceHelper::CreateAllowance(platform::Decimal::Parse("2.5"));
    EXPECT_EQ(allowance->GetResourceType(), ResourceType::Coins);
    EXPECT_EQ(allowance->AllowanceAmount, platform::Decimal::Parse("2.5"));
}

TEST(ResourceExtensions, OnlyAPositiveMaximumIsStillToBeRolled) {
    auto item = ResourceHelper::CreateResource(ResourceType::Coins, 5, 0, 0, "", false, false, "");
    // One item is reused, each SetMaxRange replacing the last. The border lies between 0 and 1: 0
    // and -3 leave the amount fixed, 1 makes it random.
    for (const auto& [maxRange, random] : std::vector<std::pair<int64_t, bool>>{{0, false}, {-3, false}, {1, true}}) {
        item->SetMaxRange(maxRange);
        EXPECT_EQ(ResourceExtensions::HasRandomAmount(*item), random) << maxRange;
    }
}

}  // namespace

}  // namespace quorvex::tests::ResourceHelperTest

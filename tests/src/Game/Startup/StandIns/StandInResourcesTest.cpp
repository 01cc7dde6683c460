// The rewards' stand-in at a level's end: like items merged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Resources/IResourceItem.h"
#include "Game/Startup/StandIns/StandInResourceSquash.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"

using namespace quorvex;

namespace {

std::shared_ptr<IResourceItem> Item(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetKey(std::move(key));
    return item;
}

// Coins 150 and 50 at the top, gems 3 and coins 25 in a child group.
std::shared_ptr<IResourceGroup> Reward() {
    auto child = std::make_shared<SimpleResourceGroup>();
    child->Items() = {Item(ResourceType::Gems, 3), Item(ResourceType::Coins, 25)};
    auto group = std::make_shared<SimpleResourceGroup>();
    group->Items() = {Item(ResourceType::Coins, 150), Item(ResourceType::Coins, 50)};
    group->ChildGroups() = {child};
    return group;
}

}  // namespace

TEST(StandInResourceSquash, MergesLikeItemsOfEveryGroupInFirstSeenOrderAndLeavesTheGivenGroupAlone) {
    auto reward = Reward();
    auto squashed = StandInResourceSquash().Invoke({reward}).resources;
    ASSERT_EQ(squashed->Items().size(), 2u);
    EXPECT_EQ(squashed->Items()[0]->GetResourceType(), ResourceType::Coins);
    EXPECT_EQ(squashed->Items()[0]->Amount(), 225);
    EXPECT_EQ(squashed->Items()[1]->GetResourceType(), ResourceType::Gems);
    EXPECT_EQ(squashed->Items()[1]->Amount(), 3);
    EXPECT_TRUE(squashed->ChildGroups().empty());
    EXPECT_EQ(reward->Items()[0]->Amount(), 150);
    EXPECT_EQ(reward->ChildGroups()[0]->Items()[1]->Amount(), 25);
    // Items of one type under other keys stay apart, and no group gives an empty one.
    auto keyed = std::make_shared<SimpleResourceGroup>();
    keyed->Items() = {Item(ResourceType::Gear, 1, "bananagun"), Item(ResourceType::Gear, 1, "handgun")};
    EXPECT_EQ(StandInResourceSquash().Invoke({keyed}).resources->Items().size(), 2u);
    EXPECT_TRUE(StandInResourceSquash().Invoke({nullptr}).resources->Items().empty());
}

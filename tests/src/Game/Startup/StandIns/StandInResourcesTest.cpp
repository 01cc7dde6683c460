// The dispenser's stand-in at a level's end: like items merged by the converter, grants into the wallets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Resources/IResourceItem.h"
#include "Game/Player/PlayerWallet.h"
#include "Game/Startup/StandIns/StandInResourceDispenser.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace {

std::shared_ptr<IResourceItem> Item(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetKey(std::move(key));
    return item;
}

class CoinWallet final : public IPlayerInventorySystem {
public:
    std::shared_ptr<IPlayerWallet> GetWallet(ResourceType type, const std::string&) override {
        return type == ResourceType::Coins ? coins : nullptr;
    }
    std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(GearRarityType) override { return nullptr; }
    std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(std::string_view) override { return nullptr; }
    int64_t GetTotalGearDuplicatesAmount() override { return 0; }
    void Dispose() override {}
    std::shared_ptr<PlayerWallet> coins = std::make_shared<PlayerWallet>(100, ResourceType::Coins, nullptr, "", nullptr, 1000000);
};

std::shared_ptr<IResourceGroup> Reward() {
    auto group = std::make_shared<SimpleResourceGroup>();
    group->Items() = {Item(ResourceType::Coins, 150), Item(ResourceType::Coins, 50), Item(ResourceType::Gems, 3),
                      Item(ResourceType::Coins, 25)};
    return group;
}

}  // namespace

TEST(StandInResourceDispenser, ADeferredGrantChangesTheStoredAmountAtOnceAndTheVisibleOneOnCompletion) {
    auto inventory = std::make_shared<CoinWallet>();
    StandInResourceDispenser dispenser(inventory, support::ResourceTables().Converter());
    ResourceDispenseResponse response = dispenser.Invoke({Reward(), true, "chapter map reward"});
    EXPECT_EQ(inventory->coins->GetTotalAmount(), 325);
    EXPECT_EQ(inventory->coins->GetVisibleAmount(), 100);
    // The gems have no wallet here: they are left out rather than failing the grant.
    ASSERT_EQ(response.completeHandles.size(), 1u);
    EXPECT_EQ(response.completeHandles.begin()->first.first, ResourceType::Coins);
    response.completeHandles.begin()->second->Complete();
    EXPECT_EQ(inventory->coins->GetVisibleAmount(), 325);
    EXPECT_EQ(response.dispensedGroup->Items()[0]->Amount(), 225);

    dispenser.Invoke({Reward(), false, "lucky chest"});
    EXPECT_EQ(inventory->coins->GetTotalAmount(), 550);
    EXPECT_EQ(inventory->coins->GetVisibleAmount(), 550);
}

/*
 * Flattens a nested resource group into merged copies and grants the result into the player's
 * wallets. The dispenser runs its own squash first, so a wallet gets one transaction per type and
 * key, and the response hands back that merged group. An item that finds no wallet stays in the
 * returned group although nothing was granted for it.
 */
#include "Game/Startup/StandIns/StandInResources.h"

#include <string>
#include <vector>

#include "platform/Exceptions.h"

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Data/ResourceKey.h"
#include "Game/Player/IPlayerWallet.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {
namespace {

// The wallets' own kinds; the others need the rewards subsystem.
bool IsWalletResource(ResourceType type) {
    return type == ResourceType::Coins || type == ResourceType::Gems || type == ResourceType::Energy ||
           type == ResourceType::Experience;
}

// The recursion passes the same list down, so a child's item can merge with its parent's: 10 Coins
// in the group and 5 Coins under the same key in a child give one entry of 15.
void Collect(const IResourceGroup& group, std::vector<std::shared_ptr<IResourceItem>>& merged) {
    for (const auto& item : group.Items()) {
        if (!item) continue;
        std::shared_ptr<IResourceItem> into;
        for (const auto& existing : merged) {
            if (existing->GetResourceType() == item->GetResourceType() && existing->Key() == item->Key()) into = existing;
        }
        if (into) {
            // The two amounts are summed separately. The hidden flags stay those of the first item
            // seen.
            into->SetAmount(into->Amount() + item->Amount());
            into->SetAmountBeforeRounding(into->AmountBeforeRounding() + item->AmountBeforeRounding());
            continue;
        }
        // Later sums are written to this copy, so the request's own item keeps its amount.
        auto copy = std::make_shared<SimpleResourceItem>();
        copy->SetResourceType(item->GetResourceType());
        copy->SetKey(item->Key());
        copy->SetAmount(item->Amount());
        copy->SetAmountBeforeRounding(item->AmountBeforeRounding());
        copy->SetIsHidden(item->IsHidden());
        copy->SetIsAmountHidden(item->IsAmountHidden());
        merged.push_back(std::move(copy));
    }
    for (const auto& child : group.ChildGroups())
        if (child) Collect(*child, merged);
}

}  // namespace

ResourceSquashConvertResponse StandInResourceSquash::Invoke(const ResourceSquashConvertRequest& request) {
    auto squashed = std::make_shared<SimpleResourceGroup>();
    // A null group gives an empty group, not null; the dispenser dereferences the result without a
    // check.
    if (!request.resources) return {squashed};
    std::vector<std::shared_ptr<IResourceItem>> merged;
    Collect(*request.resources, merged);
    squashed->Items().assign(merged.begin(), merged.end());
    return {squashed};
}

ResourceDispenseResponse StandInResourceDispenser::Invoke(const ResourceDispenseRequest& request) {
    ResourceDispenseResponse response;
    response.dispensedGroup = _squash.Invoke({request.resourceGroup}).resources;
    for (const auto& item : response.dispensedGroup->Items()) {
        const ResourceType type = item->GetResourceType();
        // Each of these kinds has one wallet; an item's key names the kind, not a wallet.
        std::shared_ptr<IPlayerWallet> wallet;
        if (IsWalletResource(type) && _inventory) {
            try {
                // A type the inventory rejects leaves the wallet null, so that item is logged
                // below and the loop goes on to the next.
                wallet = _inventory->GetWallet(type);
            } catch (const platform::ArgumentOutOfRangeException&) {
            }
        }
        if (!wallet) {
            GameLogger::LogWarning("[StandInResourceDispenser] No wallet for " + ToString(type) + " '" + item->Key() +
                                   "'; the grant from " + request.source + " is left out");
            continue;
        }
        TransactionDetails details = TransactionDetailsHelper::Gain(item->Amount(), item->AmountBeforeRounding(), request.source, {});
        // Merging has made each type and key pair unique, so no handle replaces another in the
        // map.
        if (request.deferred) response.completeHandles[ResourceKey{type, item->Key()}] = wallet->BeginTransaction(std::move(details));
        else wallet->PerformTransactionImmediate(std::move(details));
    }
    return response;
}

}  // namespace quorvex

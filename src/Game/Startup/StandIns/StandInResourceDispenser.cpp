/*
 * Grants the items of a resource group to the player's wallets. The squash handler merges the
 * group first; each merged item is then matched to a wallet by its type and either applied at once
 * or opened as a transaction whose handle goes back in the response. An item with no wallet is
 * skipped, and the rest still go through.
 */
#include "Game/Startup/StandIns/StandInResourceDispenser.h"

#include <string>

#include "platform/Exceptions.h"

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Data/ResourceKey.h"
#include "Game/Player/IPlayerWallet.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// The wallets' own kinds; the others need the rewards subsystem.
bool IsWalletResource(ResourceType type) {
    return type == ResourceType::Coins || type == ResourceType::Gems || type == ResourceType::Energy ||
           type == ResourceType::Experience;
}

}  // namespace

void StandInResourceDispenser::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInResourceDispenser>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The inventory is optional: when TryResolve gives null, each item takes the
               // no-wallet path below.
               return std::make_shared<StandInResourceDispenser>(r.TryResolve<IPlayerInventorySystem>(), r.Resolve<SquashHandler>());
           })
        .As<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();
}

ResourceDispenseResponse StandInResourceDispenser::Invoke(const ResourceDispenseRequest& request) {
    ResourceDispenseResponse response;
    response.dispensedGroup = _squash->Invoke({request.resourceGroup}).resources;
    for (const auto& item : response.dispensedGroup->Items()) {
        const ResourceType type = item->GetResourceType();
        // Each of these kinds has one wallet; an item's key names the kind, not a wallet.
        std::shared_ptr<IPlayerWallet> wallet;
        if (IsWalletResource(type) && _inventory) {
            // A type without a wallet may be reported by this exception. Catching it leaves wallet
            // null, so the item ends in the same warning as an unsupported kind and the loop goes
            // on.
            try {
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
        // Handles are keyed by type and item key, which relies on the squash leaving one item per
        // pair; a second one would replace the first handle.
        if (request.deferred) response.completeHandles[ResourceKey{type, item->Key()}] = wallet->BeginTransaction(std::move(details));
        else wallet->PerformTransactionImmediate(std::move(details));
    }
    // dispensedGroup still lists the items that were left out, so it does not prove what was
    // granted.
    return response;
}

}  // namespace quorvex

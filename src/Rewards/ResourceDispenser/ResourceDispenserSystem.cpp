/*
 * Grants a resource group in two phases. The first walks the group and its children, settles
 * random amounts, and gathers totals by type and key along with triggers and gear. The second
 * begins one transaction for each total, then publishes the triggers, then hands out the gear. The
 * checks sit between the phases, so they see the complete grant before a wallet changes. Drawn
 * amounts are written back into the items, which is why the returned group shows what was really
 * granted.
 */
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/messaging/HandlerOf.h"

#include "Resource/AllowanceResourceItem.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Shared/Templates/Utils/ResourceHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/LongExtension.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

void ResourceDispenserSystem::Register(platform::ContainerBuilder& builder) {
    // One singleton answers for both interfaces, so direct calls to Dispense and requests through
    // messaging reach the same instance.
    builder.Register<ResourceDispenserSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               Dependencies d;
               d.transactionHandler = HandlerOf<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>(r);
               d.walletHandler = HandlerOf<CurrencyBalanceRequest, CurrencyBalanceResponse>(r);
               d.allowanceConvertHandler = HandlerOf<AllowanceConvertRequest, AllowanceConvertResponse>(r);
               d.allowanceRandomRangeHandler =
                   HandlerOf<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>(r);
               d.revertToAllowanceHandler = HandlerOf<RevertToAllowanceRequest, RevertToAllowanceResponse>(r);
               // The publisher may be absent; triggers are then logged but not published.
               d.triggerConsumedPublisher = r.TryResolve<platform::IPublisher<ResourceTriggerConsumedMessage>>();
               d.addGearToPlayerStateDataHandler = HandlerOf<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>(r);
               d.randomDistributionData = r.Resolve<IDataCollectionSource<std::string, RandomRewardDistributionData>>();
               d.randomSource = r.Resolve<IRandomSource>();
               return std::make_shared<ResourceDispenserSystem>(std::move(d));
           })
        .As<IResourceDispenserSystem, platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();
}

ResourceDispenseResponse ResourceDispenserSystem::Invoke(const ResourceDispenseRequest& request) {
    auto [group, handles] = Dispense(request.resourceGroup, request.deferred, request.source);
    return {std::move(handles), std::move(group)};
}

// A null group grants nothing and comes back as null with an empty handle map. The source string
// goes into the transaction details and the gear requests.
std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap> ResourceDispenserSystem::Dispense(
    std::shared_ptr<IResourceGroup> resourceGroup, bool deferred, const std::string& source) {
    Collected collected;
    Aggregate(resourceGroup, collected);
    // A grant is whole or nothing: what would fail half-way fails before the first transaction.
    CheckWallets(collected);
    if (!collected.gearResourceItems.empty() && !_deps.addGearToPlayerStateDataHandler)
        throw platform::InvalidOperationException("[ResourceDispenserSystem] Nothing grants gear; the grant from " + source +
                                                  " is refused");

    CompleteHandleMap handles;
    for (const auto& [type, keys] : collected.resources) {
        for (const auto& [key, amounts] : keys) {
            // The first amount is the rounded total, the second the total before rounding.
            TransactionDetails details = TransactionDetailsHelper::Gain(amounts.first, amounts.second, source, {});
            auto response =
                _deps.transactionHandler->Invoke(CurrencyBeginTransactionRequest{type, IdentifierOf(type, key), details, deferred});
            const ResourceKey handleKey{type, key};
            // Handles are kept only for a deferred grant; otherwise the map stays empty even if
            // the handler returns one.
            if (deferred && response.handle && handles.count(handleKey) == 0) handles[handleKey] = std::move(response.handle);
        }
    }
    // Comes after the transactions, so whoever reacts to a trigger finds them already begun.
    for (const auto& trigger : collected.triggers) {
        GameLogger::LogInformation("[ResourceDispenserSystem] Consuming trigger: " + trigger);
        if (_deps.triggerConsumedPublisher) _deps.triggerConsumedPublisher->Publish(ResourceTriggerConsumedMessage{trigger});
    }
    for (const auto& gear : collected.gearResourceItems)
        _deps.addGearToPlayerStateDataHandler->Invoke(GetGearAndAddToPlayerStateRequest{gear, 0, source, 0});
    return {std::move(resourceGroup), std::move(handles)};
}

// Depth first: a group's own items come before those of its children. A null group is skipped, but
// a null item throws, and as this runs before the first transaction nothing has been granted by
// then.
void ResourceDispenserSystem::Aggregate(const std::shared_ptr<IResourceGroup>& group, Collected& collected) {
    if (!group) return;
    for (const auto& item : group->Items()) {
        if (!item) throw platform::ArgumentNullException("item", "[ResourceDispenserSystem] A resource group holds an empty item");
        if (auto trigger = std::dynamic_pointer_cast<TriggerResourceItem>(item)) {
            auto& triggers = collected.triggers;
            // A trigger name is kept once, in the order first met, so two items with the same name
            // publish one message. Gear is not merged this way: two gear items make two requests.
            if (std::find(triggers.begin(), triggers.end(), trigger->TriggerName) == triggers.end())
                triggers.push_back(trigger->TriggerName);
        } else if (auto gear = std::dynamic_pointer_cast<GearResourceItem>(item)) {
            collected.gearResourceItems.push_back(std::move(gear));
        } else if (item->GetResourceType() == ResourceType::Dynamic) {
            // No wallet holds dynamic amounts; their meaning is the caller's to grant.
            GameLogger::LogWarning("[ResourceDispenserSystem] Skipping the dynamic resource '" + item->Key() + "'");
        } else {
            // Passes the group that directly holds the item, not the root, because the conversions
            // take that group as their context.
            AggregateItem(item, group, collected);
        }
    }
    for (const auto& child : group->ChildGroups()) Aggregate(child, collected);
}

void ResourceDispenserSystem::AggregateItem(const std::shared_ptr<IResourceItem>& item,
                                            const std::shared_ptr<IResourceGroup>& group, Collected& collected) {
    const ResourceType type = item->GetResourceType();
    // Only simple gear duplicates keep their own key. Other items share the default key, so they
    // add up to one total for their type.
    const bool keyed = type == ResourceType::GearDuplicates && dynamic_cast<const SimpleResourceItem*>(item.get());
    const std::string key = keyed ? item->Key() : RESOURCE_DEFAULT_KEY;

    std::pair<int64_t, int64_t> amounts;
    // A positive upper bound is what marks an amount as still to be drawn; a lower bound alone
    // does not.
    if (item->MaxRange() > 0) {
        amounts = DrawRandomAmount(item, group);
    } else {
        const auto converted = _deps.allowanceConvertHandler->Invoke(AllowanceConvertRequest{item, group});
        amounts = {converted.amount, converted.amountBeforeRounding};
    }
    // A new entry starts at zero for both sums. Coins of 50 (47 before rounding) in a group and 30
    // (32 before rounding) in its child end as 80 and 79 in a single transaction.
    auto& entry = collected.resources[type][key];
    entry.first += amounts.first;
    entry.second += amounts.second;
}

// Draws once and fixes the result in the item. Clearing the range at the end sends a later grant
// of the same item through the plain conversion instead of a new draw.
std::pair<int64_t, int64_t> ResourceDispenserSystem::DrawRandomAmount(const std::shared_ptr<IResourceItem>& item,
                                                                       const std::shared_ptr<IResourceGroup>& group) {
    // The bounds are converted before the draw, so the draw happens in final amounts and not in
    // the item's own units.
    const auto bounds = _deps.allowanceRandomRangeHandler->Invoke(
        AllowanceRandomRangeConvertRequest{item, group, item->MinRange(), item->MaxRange(), ResourceFormatType::Default});
    const int64_t amount = ConvertRandomRangesToAmount(bounds.minAllowance, bounds.maxAllowance, item->RandomWeightKey());

    // An allowance item stores allowance, not a final amount, so the drawn amount is converted
    // back through a plain item of the same type and key.
    if (auto allowance = std::dynamic_pointer_cast<AllowanceResourceItem>(item)) {
        auto plain = ResourceHelper::CreateResource(item->GetResourceType(), amount, 0, 0, item->Key(), item->IsHidden(),
                                                    item->IsAmountHidden(), "");
        allowance->AllowanceAmount = _deps.revertToAllowanceHandler->Invoke(RevertToAllowanceRequest{plain, group, amount}).amount;
    } else {
        item->SetAmount(amount);
        item->SetAmountBeforeRounding(amount);
    }
    // The drawn amount is the item's from now on.
    item->SetMinRange(0);
    item->SetMaxRange(0);
    // A drawn amount has no separate unrounded value, so both sides carry the same number.
    return {amount, amount};
}

int64_t ResourceDispenserSystem::ConvertRandomRangesToAmount(int64_t min, int64_t max, const std::string& weightKey) {
    IRandomSource& random = *_deps.randomSource;
    const auto range = [&random](float low, float high) { return random.NextFloat(low, high); };
    // Without a weight key the draw is uniform and the distribution data is not looked up.
    if (weightKey.empty()) return LongExtension::DrawUniformAmount(min, max, range);
    return LongExtension::ConvertRandomRangesToAmount(min, max, weightKey, range, _deps.randomDistributionData->GetData(weightKey));
}

// The balances are ignored; the request is made so that a wallet that cannot be served fails here.
// It must use the same identifier as the transaction, or it would test a different wallet.
void ResourceDispenserSystem::CheckWallets(const Collected& collected) {
    for (const auto& [type, keys] : collected.resources)
        for (const auto& [key, amounts] : keys) _deps.walletHandler->Invoke(CurrencyBalanceRequest{type, IdentifierOf(type, key)});
}

// Turns the grouping key into the wallet identifier. Types with a single wallet get an empty one,
// so the default key used for summing does not leak into their requests.
std::string ResourceDispenserSystem::IdentifierOf(ResourceType type, const std::string& key) {
    return type == ResourceType::GearDuplicates || type == ResourceType::Dynamic ? key : std::string();
}

}  // namespace quorvex

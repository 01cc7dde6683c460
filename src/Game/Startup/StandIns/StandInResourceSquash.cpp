/*
 * Flattens a tree of resource groups into one new group with a single item per resource type and
 * key. Invoke starts an empty list, Collect fills it while walking the tree, and the list becomes
 * the new group's items.
 */
#include "Game/Startup/StandIns/StandInResourceSquash.h"

#include <memory>
#include <utility>
#include <vector>

#include "Data/Resources/IResourceGroup.h"
#include "Data/Resources/IResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// Takes a group's own items before its children and shares merged through the recursion, so
// duplicates meet at any depth: Coins 10 in the parent and Coins 5 in a child, with equal keys,
// give one item of 15.
void Collect(const IResourceGroup& group, std::vector<std::shared_ptr<IResourceItem>>& merged) {
    for (const auto& item : group.Items()) {
        if (!item) continue;
        std::shared_ptr<IResourceItem> into;
        for (const auto& existing : merged) {
            if (existing->GetResourceType() == item->GetResourceType() && existing->Key() == item->Key()) into = existing;
        }
        if (into) {
            into->SetAmount(into->Amount() + item->Amount());
            // Summed apart from the rounded amount, which is not worked out again from this total.
            into->SetAmountBeforeRounding(into->AmountBeforeRounding() + item->AmountBeforeRounding());
            continue;
        }
        // Later sums go into this copy, so the caller's item keeps its amount. The hidden flags
        // come from the first item of a pair; those of later duplicates are ignored.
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

void StandInResourceSquash::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInResourceSquash>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInResourceSquash>(); })
        .As<platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>>();
}

ResourceSquashConvertResponse StandInResourceSquash::Invoke(const ResourceSquashConvertRequest& request) {
    auto squashed = std::make_shared<SimpleResourceGroup>();
    // A null group gives an empty group and not null, so callers can read its items without a
    // check.
    if (!request.resources) return {squashed};
    std::vector<std::shared_ptr<IResourceItem>> merged;
    Collect(*request.resources, merged);
    squashed->Items().assign(merged.begin(), merged.end());
    return {squashed};
}

}  // namespace quorvex

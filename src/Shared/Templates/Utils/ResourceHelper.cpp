/*
 * Builds resource items and wraps them in groups for callers that already know the type and
 * amount. The Get methods fill in fixed arguments and call the long CreateSimpleResourceGroup
 * overload. That one makes the item with CreateResource and passes it through the one-item
 * overload to the overload taking lists, where the group object is created. An allowance stands
 * apart: it is returned as a bare item, without a group.
 */
#include "Shared/Templates/Utils/ResourceHelper.h"

#include "Resource/DynamicResourceItem.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"

namespace quorvex {

std::shared_ptr<IResourceItem> ResourceHelper::CreateResource(ResourceType resourceType, int64_t amount, int64_t /*minRange*/,
                                                              int64_t /*maxRange*/, const std::string& resourceKey,
                                                              bool isHidden, bool isAmountHidden,
                                                              const std::string& customText) {
    // Only the concrete class depends on the type; key, amount and flags are set afterwards in the
    // same way for all three.
    std::shared_ptr<IResourceItem> item;
    if (resourceType == ResourceType::Trigger) {
        item = std::make_shared<TriggerResourceItem>();
    } else if (resourceType == ResourceType::Dynamic) {
        auto dynamic = std::make_shared<DynamicResourceItem>();
        // Set while the pointer still has the concrete type, before it is stored as an
        // IResourceItem. Custom text passed with any other type is dropped.
        dynamic->CustomText = customText;
        item = dynamic;
    } else {
        auto simple = std::make_shared<SimpleResourceItem>();
        // One class serves all the remaining types, so it must be told which one it stands for.
        simple->SetResourceType(resourceType);
        item = simple;
    }
    item->SetKey(resourceKey);
    item->SetAmount(amount);
    // Nothing is rounded here, so both values are the same: 50 gives an amount of 50 and 50 before
    // rounding.
    item->SetAmountBeforeRounding(amount);
    item->SetIsHidden(isHidden);
    item->SetIsAmountHidden(isAmountHidden);
    return item;
}

std::shared_ptr<AllowanceResourceItem> ResourceHelper::CreateAllowance(const platform::Decimal& amount) {
    auto item = std::make_shared<AllowanceResourceItem>();
    item->SetResourceType(ResourceType::Coins);
    // The sum goes into a decimal member of its own; the whole-number amount is not set here.
    item->AllowanceAmount = amount;
    return item;
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::CreateSimpleResourceGroup(ResourceType resourceType, int64_t amount,
                                                                               int64_t minRange, int64_t maxRange,
                                                                               const std::string& resourceKey, bool isHidden,
                                                                               bool isAmountHidden,
                                                                               const std::string& customText) {
    return CreateSimpleResourceGroup(
        CreateResource(resourceType, amount, minRange, maxRange, resourceKey, isHidden, isAmountHidden, customText));
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::CreateSimpleResourceGroup(ResourceItemList items,
                                                                               ResourceGroupList childGroups) {
    auto group = std::make_shared<SimpleResourceGroup>();
    // Both lists were taken by value, so moving them on leaves a caller's own lists untouched.
    group->SetItems(std::move(items));
    group->SetChildGroups(std::move(childGroups));
    return group;
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::CreateSimpleResourceGroup(std::shared_ptr<IResourceItem> item) {
    return CreateSimpleResourceGroup(ResourceItemList{std::move(item)}, ResourceGroupList{});
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::GetCoinsGroup(int64_t amount) {
    // The two zeros fill the range parameters, which CreateResource ignores.
    return CreateSimpleResourceGroup(ResourceType::Coins, amount, 0, 0, "", false, false, "");
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::GetEnergyGroup(int64_t amount, const std::string& key) {
    return CreateSimpleResourceGroup(ResourceType::Energy, amount, 0, 0, key, false, false, "");
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::GetGemsGroup(int64_t amount, const std::string& key) {
    return CreateSimpleResourceGroup(ResourceType::Gems, amount, 0, 0, key, false, false, "");
}

std::shared_ptr<SimpleResourceGroup> ResourceHelper::GetDynamicGroup(int64_t amount, const std::string& key, bool isHidden,
                                                                     bool isAmountHidden, const std::string& customText) {
    // The one Get method that passes on the hidden flags and the custom text, which only a dynamic
    // item keeps.
    return CreateSimpleResourceGroup(ResourceType::Dynamic, amount, 0, 0, key, isHidden, isAmountHidden, customText);
}

}  // namespace quorvex

/*
 * Turns allowance multipliers into amounts for the selected chapter and back, and flattens nested
 * groups into one plain group. A conversion picks an allowance name from the group, finds the
 * chapter's base value, multiplies, then rounds by the step configured for that name and size.
 * Squashing runs this for each item that does not pass unchanged, and the request handlers at the
 * end forward to the same methods. Both tables are searched in list order, so their order is part
 * of their meaning.
 */
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Resource/AllowanceResourceGroup.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceGroup.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/TriggerResourceItem.h"
#include "Shared/Templates/Utils/ResourceHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/LongExtension.h"

namespace quorvex {

namespace {

// Triggers, gear and amounts still to be drawn pass a squash as they are.
bool PassesSquashUnchanged(const IResourceItem& item) {
    return dynamic_cast<const TriggerResourceItem*>(&item) || dynamic_cast<const GearResourceItem*>(&item) ||
           ResourceExtensions::HasRandomAmount(item);
}

// A null child fails every cast and is left out. The group a squash starts from is not tested
// here, so it may be of any kind.
bool IsSquashedChild(const IResourceGroup* group) {
    return dynamic_cast<const AllowanceResourceGroup*>(group) || dynamic_cast<const DynamicResourceGroup*>(group) ||
           dynamic_cast<const GearResourceGroup*>(group);
}

int64_t UnconvertedAmount(const IResourceItem& item) {
    // The fraction is cut off, not rounded: an allowance of 2.7 counts as 2.
    if (const auto* allowance = dynamic_cast<const AllowanceResourceItem*>(&item))
        return platform::Decimal::Truncate(allowance->AllowanceAmount).ToInt64();
    return item.Amount();
}

}  // namespace

// The chapter function is stored, not called, so a later change of chapter is seen by the next
// conversion. It must not be empty and both tables must be present, since they are used without a
// check; only the formatter may be null.
ResourceConverterSystem::ResourceConverterSystem(std::shared_ptr<const ResourceAllowanceConfiguration> converterConfig,
                                                 std::shared_ptr<const ResourceRoundingConfiguration> roundingConfig,
                                                 std::function<int32_t()> currentSelectedChapter,
                                                 std::shared_ptr<FormatHandler> resourceFormattingHandler)
    : _converterConfig(std::move(converterConfig)),
      _roundingConfig(std::move(roundingConfig)),
      _currentSelectedChapter(std::move(currentSelectedChapter)),
      _resourceFormattingHandler(std::move(resourceFormattingHandler)) {}

// An allowance group names the allowance for whatever item it holds, a dynamic group only for
// items of type Dynamic and only when its name is not empty. No value means that the group itself
// asks for no conversion.
std::optional<std::string> ResourceConverterSystem::GroupAllowanceName(const IResourceItem& item, const IResourceGroup* group) {
    if (const auto* allowance = dynamic_cast<const AllowanceResourceGroup*>(group)) return allowance->AllowanceName;
    const auto* dynamic = dynamic_cast<const DynamicResourceGroup*>(group);
    if (dynamic && !dynamic->AllowanceName.empty() && item.GetResourceType() == ResourceType::Dynamic) return dynamic->AllowanceName;
    return std::nullopt;
}

AllowanceConvertResponse ResourceConverterSystem::ConvertAllowance(const std::shared_ptr<IResourceItem>& item,
                                                                   const std::shared_ptr<IResourceGroup>& resourceGroup) {
    if (!item) throw platform::ArgumentNullException("item");
    const auto* allowance = dynamic_cast<const AllowanceResourceItem*>(item.get());
    if (const auto name = GroupAllowanceName(*item, resourceGroup.get())) {
        if (allowance) return ConvertAllowance(*name, allowance->GetResourceType(), allowance->AllowanceAmount);
        // A plain amount in such a group acts as a multiplier of the Coins value, whatever the
        // item's own type: 3 at a value of 500 gives 1500 before rounding.
        return ConvertAllowance(*name, ResourceType::Coins, platform::Decimal(item->Amount()));
    }
    // An allowance item is a multiplier even without a naming group, so it falls back to the
    // default allowance.
    if (allowance) return ConvertAllowance(DEFAULT_ALLOWANCE, allowance->GetResourceType(), allowance->AllowanceAmount);
    return {item->Amount(), item->Amount()};
}

AllowanceConvertResponse ResourceConverterSystem::ConvertAllowance(const std::string& allowanceName, ResourceType resourceType,
                                                                   const platform::Decimal& allowanceAmount) {
    // For example, a value of 1200 times an allowance of 1.27 gives a raw 1524, which a step of 50
    // rounds to 1500. The response carries both numbers, the rounded one first.
    const int64_t value = GetAllowanceValue(allowanceName, resourceType);
    const int64_t raw = (platform::Decimal(value) * allowanceAmount).ToInt64();
    // Zero and negative products leave before the step lookup, so they convert to 0 without a
    // warning, and the raw number is still reported.
    if (raw < 1) return {0, raw};
    const int64_t step = RoundingStep(allowanceName, raw);
    if (step == 0) {
        GameLogger::LogWarning("[ResourceConverterSystem] No rounding of " + allowanceName + " covers " + std::to_string(raw) +
                               ", so it converts to 0");
        return {0, raw};
    }
    return {LongExtension::RoundToNearest(RoundingData{allowanceName, 0, step}, raw), raw};
}

int64_t ResourceConverterSystem::RoundingStep(const std::string& allowanceName, int64_t raw) const {
    const auto& entries = _roundingConfig->allowanceRoundingData;
    // Searching from the end lets the highest threshold win, provided the entries of a name are
    // listed by rising minValue. With 0 stepping by 5 and 1000 by 50, a raw 1524 gets 50 and 700
    // gets 5; listed the other way round, the 0 entry would catch both.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->name == allowanceName && entry->minValue <= raw) return entry->roundToNearest;
    }
    // Zero stands for no match, and an entry whose own step is 0 is treated the same by the
    // caller.
    return 0;
}

std::shared_ptr<IResourceGroup> ResourceConverterSystem::ConvertAndSquash(const std::shared_ptr<IResourceGroup>& group) {
    return SquashGroup(group, true);
}

std::shared_ptr<IResourceGroup> ResourceConverterSystem::Squash(const std::shared_ptr<IResourceGroup>& group) {
    return SquashGroup(group, false);
}

// Plain amounts merge into the first item of their type that the squash made, when the keys
// agree. Items passed through are never merged into: an amount added to a range still to be
// drawn would be overwritten by the draw.
std::shared_ptr<IResourceGroup> ResourceConverterSystem::SquashGroup(const std::shared_ptr<IResourceGroup>& group, bool convert) {
    ResourceItemList output;
    // Runs parallel to output: every push to one needs a push to the other, or the merge search
    // reads the wrong flag.
    std::vector<bool> made;
    // The queue walks the tree level by level, so a group's own items come before those of its
    // children, and that decides which item later amounts merge into.
    std::deque<std::shared_ptr<IResourceGroup>> queue;
    if (group) queue.push_back(group);
    while (!queue.empty()) {
        const auto current = std::move(queue.front());
        queue.pop_front();
        for (const auto& item : current->Items()) {
            if (!item) continue;
            if (PassesSquashUnchanged(*item)) {
                output.push_back(item);
                made.push_back(false);
                continue;
            }
            // Only the group that directly holds the item is passed, so an allowance name on a
            // parent does not reach items in its children.
            const int64_t amount = convert ? ConvertAllowance(item, current).amount : UnconvertedAmount(*item);
            const auto* dynamic = dynamic_cast<const DynamicResourceItem*>(item.get());
            // Merging changes the amounts of items in output, so it works on newly created items
            // and leaves those of the source group as they were.
            auto squashed = ResourceHelper::CreateResource(item->GetResourceType(), amount, 0, 0, item->Key(), item->IsHidden(),
                                                           item->IsAmountHidden(), dynamic ? dynamic->CustomText : std::string());
            // The search stops at the first made item of the type, and only that one's key is
            // compared. Keys A, B, B of one type therefore give three items, while A, A, B give
            // two.
            size_t index = 0;
            while (index < output.size() && !(made[index] && output[index]->GetResourceType() == squashed->GetResourceType())) ++index;
            if (index < output.size() && output[index]->Key() == squashed->Key()) {
                output[index]->SetAmount(output[index]->Amount() + squashed->Amount());
                // The unrounded amounts are summed as well, so the merged item still reports what
                // its parts came to before rounding.
                output[index]->SetAmountBeforeRounding(output[index]->AmountBeforeRounding() + squashed->AmountBeforeRounding());
                continue;
            }
            output.push_back(std::move(squashed));
            made.push_back(true);
        }
        for (const auto& child : current->ChildGroups())
            if (IsSquashedChild(child.get())) queue.push_back(child);
    }
    // A null group never enters the queue and so yields an empty group, not null.
    return ResourceHelper::CreateSimpleResourceGroup(std::move(output), {});
}

int64_t ResourceConverterSystem::GetAllowanceValue(const std::string& allowanceName, ResourceType resourceType) {
    const int32_t chapter = _currentSelectedChapter();
    const ResourceAllowanceData* first = nullptr;
    const ResourceAllowanceData* found = nullptr;
    for (const auto& entry : _converterConfig->_data) {
        if (entry.name != allowanceName || entry.resourceType != resourceType) continue;
        if (!first) first = &entry;
        // Stopping here relies on the entries of one name and type being listed by rising chapter;
        // other entries may lie between them. With values 100 from chapter 0, 200 from 5 and 400
        // from 10, chapter 7 gives 200.
        if (entry.chapter > chapter) break;
        found = &entry;
    }
    if (!found) found = first;
    // Reached only when no entry has this name and type at all. The call does not return, so found
    // is set below.
    if (!found) ThrowMissingAllowance(chapter);
    return found->amount;
}

platform::Decimal ResourceConverterSystem::RevertToAllowance(const std::string& allowanceName, ResourceType resourceType,
                                                             int64_t amount) {
    const int64_t value = GetAllowanceValue(allowanceName, resourceType);
    if (value == 0) ThrowMissingAllowance(_currentSelectedChapter());
    // Rounding is not undone: 1.27 at a value of 1200 became 1500, which reverts to 1.25.
    return platform::Decimal(amount) / platform::Decimal(value);
}

void ResourceConverterSystem::ThrowMissingAllowance(int32_t chapter) const {
    throw platform::IndexOutOfRangeException("[ResourceConverterSystem] Could no find coin allowance for area " + std::to_string(chapter));
}

std::shared_ptr<IResourceGroup> ResourceConverterSystem::CombineResourceGroups(
    std::span<const std::shared_ptr<IResourceGroup>> resourceGroups) {
    // Collects the same item objects, not copies, without converting or merging them; child groups
    // are not followed.
    ResourceItemList items;
    for (const auto& group : resourceGroups)
        if (group) items.insert(items.end(), group->Items().begin(), group->Items().end());
    return ResourceHelper::CreateSimpleResourceGroup(std::move(items), {});
}

AllowanceRandomRangeConvertResponse ResourceConverterSystem::ConvertAllowanceRandomRange(
    const std::shared_ptr<IResourceItem>& resourceItem, const std::shared_ptr<IResourceGroup>& resourceGroup, int64_t min, int64_t max,
    ResourceFormatType formatType) {
    // Casting a null pointer gives null, so the item or the group may be missing, and the bounds
    // then count as plain amounts unless the other one is an allowance.
    if (dynamic_cast<const AllowanceResourceItem*>(resourceItem.get()) ||
        dynamic_cast<const AllowanceResourceGroup*>(resourceGroup.get())) {
        // The unrounded result is used, so a bound is not moved by a rounding step. At a value of
        // 500, bounds of 2 and 5 become 1000 and 2500.
        min = ConvertAllowance(ResourceHelper::CreateAllowance(platform::Decimal(min)), resourceGroup).amountBeforeRounding;
        max = ConvertAllowance(ResourceHelper::CreateAllowance(platform::Decimal(max)), resourceGroup).amountBeforeRounding;
    }
    AllowanceRandomRangeConvertResponse response;
    response.minAllowance = min;
    response.maxAllowance = max;
    response.minAllowanceFormatted = Format(min, formatType);
    response.maxAllowanceFormatted = Format(max, formatType);
    response.range = response.minAllowanceFormatted + "-" + response.maxAllowanceFormatted;
    return response;
}

std::string ResourceConverterSystem::Format(int64_t amount, ResourceFormatType formatType) {
    if (!_resourceFormattingHandler) return std::to_string(amount);
    return _resourceFormattingHandler->Invoke(ResourceFormatRequest{amount, ResourceType::Coins, true, formatType}).formattedAmount;
}

AllowanceConvertResponse ResourceConverterSystem::Invoke(const AllowanceConvertRequest& request) {
    return ConvertAllowance(request.item, request.resourceGroup);
}

ResourceSquashConvertResponse ResourceConverterSystem::Invoke(const ResourceSquashConvertRequest& request) {
    // Requests get the converting squash; the one without conversion is not offered through a
    // handler of this class.
    return {ConvertAndSquash(request.resources)};
}

AllowanceRandomRangeConvertResponse ResourceConverterSystem::Invoke(const AllowanceRandomRangeConvertRequest& request) {
    return ConvertAllowanceRandomRange(request.resourceItem, request.resourceGroup, request.min, request.max, request.formatType);
}

RevertToAllowanceResponse ResourceConverterSystem::Invoke(const RevertToAllowanceRequest& request) {
    if (!request.item) throw platform::ArgumentNullException("item");
    // An allowance item already carries its multiplier, so it is returned without consulting the
    // table or the chapter.
    if (const auto* allowance = dynamic_cast<const AllowanceResourceItem*>(request.item.get())) return {allowance->AllowanceAmount};
    // With no name from the group the default allowance is used, so a plain item outside such a
    // group can be expressed as an allowance too.
    const auto name = GroupAllowanceName(*request.item, request.resourceGroup.get()).value_or(DEFAULT_ALLOWANCE);
    return {RevertToAllowance(name, ResourceType::Coins, request.item->Amount())};
}

}  // namespace quorvex

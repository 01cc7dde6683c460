/*
 * Turns a reward text into a group whose gear and amounts are settled. Parse runs two passes over
 * the tree from the string parser: ProcessGearResource draws gear for items that name a weight
 * table, then ProcessRandomGroupResource swaps random child groups for drawn items. Both walk the
 * child groups recursively and share one random source, so a change in the order of draws changes
 * what a repeatable source yields. UnknownGearOf only reads a group and draws nothing.
 */
#include "Rewards/ResourceParser/ResourceParserSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "DataSource/KnownGear.h"
#include "platform/Exceptions.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Resource/RandomResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/LongExtension.h"

namespace quorvex {

ResourceParserSystem::ResourceParserSystem(std::shared_ptr<GearDataSource> gearDataSource,
                                           std::shared_ptr<GearWeightsDataSource> gearWeightsDataSource,
                                           std::shared_ptr<const AllGearsConfiguration> allGearsConfiguration,
                                           std::shared_ptr<RandomDistributionSource> randomDistributionData,
                                           std::shared_ptr<IRandomSource> random)
    : _gearDataSource(std::move(gearDataSource)),
      _gearWeightsDataSource(std::move(gearWeightsDataSource)),
      _allGearsConfiguration(std::move(allGearsConfiguration)),
      _randomDistributionData(std::move(randomDistributionData)),
      _random(std::move(random)) {}

std::shared_ptr<IResourceGroup> ResourceParserSystem::Parse(const std::string& resourceString) {
    // The gear pass may return a new group in place of the parsed one, so its result must be used;
    // the random pass then changes that group in place.
    auto group = ProcessGearResource(ResourceStringParser().Parse(resourceString));
    ProcessRandomGroupResource(*group);
    return group;
}

std::string ResourceParserSystem::UnknownGearOf(const IResourceGroup& group) {
    // A group's own items are checked before its children, depth first. An empty item pointer
    // casts to null and is passed over.
    for (const auto& item : group.Items()) {
        const auto* gear = dynamic_cast<const GearResourceItem*>(item.get());
        if (gear && !IsKnownGear(*_gearDataSource, gear->AssetId)) return gear->AssetId;
    }
    for (const auto& child : group.ChildGroups())
        if (child)
            if (std::string unknown = UnknownGearOf(*child); !unknown.empty()) return unknown;
    return {};
}

// A gear group whose first item is gear is replaced by a new group holding just that item. Any
// other group is kept, and its children are replaced inside its own list.
std::shared_ptr<IResourceGroup> ResourceParserSystem::ProcessGearResource(const std::shared_ptr<IResourceGroup>& group) {
    if (!group) return group;
    if (dynamic_cast<GearResourceGroup*>(group.get()) && !group->Items().empty()) {
        if (auto item = std::dynamic_pointer_cast<GearResourceItem>(group->Items().front())) {
            // Gear without a weight name stays as parsed, and no draw is spent on it.
            if (!item->WeightName.empty()) ResolveWeightedGear(*item);
            auto resolved = std::make_shared<GearResourceGroup>();
            resolved->SetItems({std::move(item)});
            return resolved;
        }
    }
    for (auto& child : group->ChildGroups()) child = ProcessGearResource(child);
    return group;
}

// Every lookup runs before the item changes, so an unknown name leaves it as parsed.
void ResourceParserSystem::ResolveWeightedGear(GearResourceItem& item) {
    const GearWeightsData weights = _gearWeightsDataSource->GetData(item.WeightName);
    WeightedGear gear = GenerateWeightedGear(weights);
    const GearData data = _gearDataSource->GetData(gear.assetId);
    // The element is drawn for weapons too, but a weapon gets plant whatever the draw says.
    item.ElementType = GearItemHelper::IsWeapon(data.gearType) ? "plant" : std::move(gear.element);
    item.AssetId = std::move(gear.assetId);
    item.SetKey(std::move(gear.rarity));
    // An empty weight name marks the gear as settled, so ProcessGearResource would not draw it
    // again.
    item.WeightName.clear();
}

ResourceParserSystem::WeightedGear ResourceParserSystem::GenerateWeightedGear(const GearWeightsData& weights) {
    const auto& ids = _allGearsConfiguration->gearAssetIds;
    if (ids.empty()) {
        throw platform::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    // No weight applies to the asset; the table steers only rarity and element. The size is capped
    // before the cast so that it fits the 32-bit bound.
    const int32_t drawn = _random->NextInt(0, static_cast<int32_t>(std::min<size_t>(ids.size(), INT32_MAX)));
    // Keeps the index inside the list whatever the source returns: with 3 assets, a draw of 3
    // becomes 2 and -1 becomes 0.
    const size_t index = std::min(static_cast<size_t>(std::max(drawn, 0)), ids.size() - 1);

    const auto& r = weights.rarity;
    const std::array<WeightedName, 6> rarities = {{{"common", r.common},
                                                   {"uncommon", r.uncommon},
                                                   {"rare", r.rare},
                                                   {"epic", r.epic},
                                                   {"legendary", r.legendary},
                                                   {"mythical", r.mythical}}};
    const auto& e = weights.element;
    const std::array<WeightedName, 4> elements = {
        {{"plant", e.plant}, {"acid", e.acid}, {"fire", e.fire}, {"electricity", e.electricity}}};
    WeightedGear gear;
    gear.assetId = ids[index];
    gear.rarity = GetWeightedRandom(rarities);
    gear.element = GetWeightedRandom(elements);
    return gear;
}

std::string ResourceParserSystem::GetWeightedRandom(std::span<const WeightedName> weights) {
    if (weights.empty()) {
        throw platform::InvalidOperationException("Cannot get random by weight from collection since collection is empty");
    }
    // Weights need not add up to 1. Weights 1 and 3 sum to 4, so a draw of 0.5 starts at 2; the
    // first entry leaves 1, the second brings it to -2 and wins.
    float sum = 0;
    for (const auto& entry : weights)
        if (entry.weight > 0) sum += entry.weight;
    float remaining = sum * _random->NextFloat();
    const WeightedName* lastWithWeight = &weights.front();
    for (const auto& entry : weights) {
        // Without this skip, a draw of 0 would let a leading entry of weight 0 win. The negated
        // test also passes over NaN, just as the sum does.
        if (!(entry.weight > 0)) continue;
        lastWithWeight = &entry;
        remaining -= entry.weight;
        if (remaining <= 0) return std::string(entry.name);
    }
    // A draw at the very top can stay a rounding step above the last weight.
    return std::string(lastWithWeight->name);
}

int64_t ResourceParserSystem::ConvertRandomRangesToAmount(int64_t minRange, int64_t maxRange, const std::string& weightKey) {
    const auto range = [this](float min, float max) { return _random->NextFloat(min, max); };
    // Returns before the distribution source is asked, so an empty key needs no entry there.
    if (weightKey.empty()) return LongExtension::DrawUniformAmount(minRange, maxRange, range);
    return LongExtension::ConvertRandomRangesToAmount(minRange, maxRange, weightKey, range, _randomDistributionData->GetData(weightKey));
}

// Each random group becomes its drawn items, added to the items of the group that holds it;
// everything else of that group stays.
void ResourceParserSystem::ProcessRandomGroupResource(IResourceGroup& group) {
    ResourceGroupList kept;
    for (auto& child : group.ChildGroups()) {
        auto random = std::dynamic_pointer_cast<RandomResourceGroup>(child);
        if (!random) {
            if (child) ProcessRandomGroupResource(*child);
            kept.push_back(child);
            continue;
        }
        for (const auto& entry : random->Items()) {
            // An entry without a positive maximum yields no item and uses no draw.
            if (!entry || entry->MaxRange() <= 0) continue;
            const int64_t amount = ConvertRandomRangesToAmount(entry->MinRange(), entry->MaxRange(), random->Weight);
            auto item = std::make_shared<SimpleResourceItem>();
            item->SetResourceType(entry->GetResourceType());
            item->SetKey(entry->Key());
            item->SetAmount(amount);
            item->SetAmountBeforeRounding(amount);
            // The loop walks the random group's items, not this list, so appending here does not
            // disturb it.
            group.Items().push_back(std::move(item));
        }
    }
    // Set only after the loop, since replacing the list while walking it would invalidate the
    // iterators.
    group.SetChildGroups(std::move(kept));
}

}  // namespace quorvex

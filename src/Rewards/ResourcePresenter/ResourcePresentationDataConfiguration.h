#pragma once

#include <string>
#include <vector>

#include "Rewards/ResourcePresenter/ResourcePresentationEntries.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

// What each resource type looks like: its inline icon, its view template and its picture, and the
// duplicates' pictures by rarity key. A lookup by type takes the first entry of that type.
class ResourcePresentationDataConfiguration : public platform::DataAsset {
public:
    std::string _delimiter;
    std::vector<ResourcePresentationDataInline> _resourcePresentationDataInline;
    std::vector<ResourcePresentationData> _resourcePresentationData2D;
    std::vector<ResourcePresentationDataGraphic> _resourcePresentationDataGraphic;
    platform::SerializableDictionary<std::string, platform::ObjectRef<platform::Sprite>> _gearDuplicatesByType;

    const std::string& GetDelimiter() const { return _delimiter; }
    // Each throws InvalidOperationException naming the type when it has no entry.
    const ResourcePresentationDataInline& GetInlinePresentationData(ResourceType resourceType) const;
    const ResourcePresentationData& Get2DPresentationData(ResourceType resourceType) const;
    const ResourcePresentationDataGraphic& GetGraphicPresentationData(ResourceType resourceType) const;
    // Throws KeyNotFoundException naming the key when it has no sprite.
    platform::ObjectRef<platform::Sprite> GetDuplicateTypeSprite(const std::string& duplicateType) const;

    static void DescribeFields(platform::Fields<ResourcePresentationDataConfiguration>& fields);
};

}  // namespace quorvex

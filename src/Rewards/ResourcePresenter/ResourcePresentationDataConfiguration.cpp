/*
 * Answers what a resource type or a gear duplicate looks like, from lists and a dictionary held in
 * a data asset. The three lookups by type share one search helper and differ in the list they hand
 * it and in the word that goes into its error. A miss throws and gives no default, so a caller
 * that can go on without an entry has to catch. The DescribeFields functions tell the platform
 * which members of the asset and of its entries exist, and under which names.
 */
#include "Rewards/ResourcePresenter/ResourcePresentationDataConfiguration.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// Gives a reference into the caller's list, not a copy, so it holds only as long as that list is
// neither changed nor destroyed. An empty list goes straight to the throw.
template <typename Entry>
const Entry& FirstOfType(const std::vector<Entry>& entries, ResourceType resourceType, const char* what) {
    for (const Entry& entry : entries) {
        if (entry.resourcetype == resourceType) return entry;
    }
    throw platform::InvalidOperationException(platform::Format(
        "[ResourcePresentationDataConfiguration] Could not get {0} presentation data for resource {1}", what,
        ToString(resourceType)));
}

}  // namespace

// The strings are names of their own: renaming a member leaves its string as it was.
void ResourcePresentationDataInline::DescribeFields(platform::Fields<ResourcePresentationDataInline>& fields) {
    fields.Add("resourcetype", &ResourcePresentationDataInline::resourcetype).Add("icon", &ResourcePresentationDataInline::icon);
}

void ResourcePresentationData::DescribeFields(platform::Fields<ResourcePresentationData>& fields) {
    fields.Add("resourcetype", &ResourcePresentationData::resourcetype)
        .Add("viewTemplate", &ResourcePresentationData::viewTemplate);
}

void ResourcePresentationDataGraphic::DescribeFields(platform::Fields<ResourcePresentationDataGraphic>& fields) {
    fields.Add("resourcetype", &ResourcePresentationDataGraphic::resourcetype)
        .Add("sprite", &ResourcePresentationDataGraphic::sprite);
}

const ResourcePresentationDataInline& ResourcePresentationDataConfiguration::GetInlinePresentationData(
    ResourceType resourceType) const {
    return FirstOfType(_resourcePresentationDataInline, resourceType, "inline");
}

const ResourcePresentationData& ResourcePresentationDataConfiguration::Get2DPresentationData(ResourceType resourceType) const {
    return FirstOfType(_resourcePresentationData2D, resourceType, "2D");
}

const ResourcePresentationDataGraphic& ResourcePresentationDataConfiguration::GetGraphicPresentationData(
    ResourceType resourceType) const {
    return FirstOfType(_resourcePresentationDataGraphic, resourceType, "graphic");
}

// The key is compared as given, with no change of case here.
platform::ObjectRef<platform::Sprite> ResourcePresentationDataConfiguration::GetDuplicateTypeSprite(
    const std::string& duplicateType) const {
    platform::ObjectRef<platform::Sprite> sprite;
    // Only a missing key throws. A key that is present with an unset sprite gives back that unset
    // reference, so the caller may still have to test it.
    if (!_gearDuplicatesByType.TryGetValue(duplicateType, sprite))
        throw platform::KeyNotFoundException("[ResourcePresentationDataConfiguration] Could not get gear duplicate for type " +
                                             duplicateType);
    return sprite;
}

void ResourcePresentationDataConfiguration::DescribeFields(platform::Fields<ResourcePresentationDataConfiguration>& fields) {
    fields.Add("_delimiter", &ResourcePresentationDataConfiguration::_delimiter)
        .Add("_resourcePresentationDataInline", &ResourcePresentationDataConfiguration::_resourcePresentationDataInline)
        .Add("_resourcePresentationData2D", &ResourcePresentationDataConfiguration::_resourcePresentationData2D)
        .Add("_resourcePresentationDataGraphic", &ResourcePresentationDataConfiguration::_resourcePresentationDataGraphic)
        .Add("_gearDuplicatesByType", &ResourcePresentationDataConfiguration::_gearDuplicatesByType);
}

PLATFORM_REGISTER_TYPE(ResourcePresentationDataConfiguration)

}  // namespace quorvex

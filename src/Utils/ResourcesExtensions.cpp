/*
 * Searches a resource tree for a type, depth first, and stops at the first match. A group's own
 * items are checked before its children.
 */
#include "Utils/ResourcesExtensions.h"

namespace quorvex {

bool ResourcesExtensions::HasResourceType(const std::shared_ptr<IResourceGroup>& group, ResourceType resourceType) {
    return Has(group.get(), resourceType);
}

bool ResourcesExtensions::Has(const IResourceGroup* group, ResourceType resourceType) {
    if (!group) return false;
    for (const auto& item : group->Items()) {
        // Null items are skipped, as null groups are.
        if (item && item->GetResourceType() == resourceType) return true;
    }
    for (const auto& child : group->ChildGroups()) {
        if (Has(child.get(), resourceType)) return true;
    }
    return false;
}

}  // namespace quorvex

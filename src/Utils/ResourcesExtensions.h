#pragma once

#include <memory>
#include <vector>

#include "Data/Resources/IResourceGroup.h"
#include "Data/ResourceType.h"

namespace quorvex {

// Reading parsed resource trees; a missing group counts as empty.
class ResourcesExtensions {
public:
    // The group's own items of that type and class first, then each child group's, depth first.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItems(const std::shared_ptr<IResourceGroup>& group, ResourceType resourceType) {
        std::vector<std::shared_ptr<T>> found;
        Collect(group.get(), resourceType, found);
        return found;
    }

    static bool HasResourceType(const std::shared_ptr<IResourceGroup>& group, ResourceType resourceType);

private:
    template <class T>
    static void Collect(const IResourceGroup* group, ResourceType resourceType, std::vector<std::shared_ptr<T>>& found) {
        if (!group) return;
        for (const auto& item : group->Items()) {
            if (!item || item->GetResourceType() != resourceType) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(typed));
        }
        for (const auto& child : group->ChildGroups()) Collect(child.get(), resourceType, found);
    }

    static bool Has(const IResourceGroup* group, ResourceType resourceType);
};

}  // namespace quorvex

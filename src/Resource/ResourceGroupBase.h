#pragma once

#include <utility>

#include "Data/Resources/IResourceGroup.h"

namespace quorvex {

// The items and child groups every group kind holds; the kinds add only their own fields.
class ResourceGroupBase : public IResourceGroup {
public:
    ResourceItemList& Items() override { return _items; }
    const ResourceItemList& Items() const override { return _items; }
    void SetItems(ResourceItemList items) override { _items = std::move(items); }
    ResourceGroupList& ChildGroups() override { return _childGroups; }
    const ResourceGroupList& ChildGroups() const override { return _childGroups; }
    void SetChildGroups(ResourceGroupList childGroups) override { _childGroups = std::move(childGroups); }

private:
    ResourceItemList _items;
    ResourceGroupList _childGroups;
};

}  // namespace quorvex

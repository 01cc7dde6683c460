#pragma once

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// A gear or gear-weight definition: one gear item.
class GearResourceGroup final : public IResourceGroup {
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

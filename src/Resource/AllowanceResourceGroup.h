#pragma once

#include <string>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// An allowance: the name selects the row of the allowance table that converts its items.
class AllowanceResourceGroup final : public IResourceGroup {
public:
    ResourceItemList& Items() override { return _items; }
    const ResourceItemList& Items() const override { return _items; }
    void SetItems(ResourceItemList items) override { _items = std::move(items); }
    ResourceGroupList& ChildGroups() override { return _childGroups; }
    const ResourceGroupList& ChildGroups() const override { return _childGroups; }
    void SetChildGroups(ResourceGroupList childGroups) override { _childGroups = std::move(childGroups); }

    std::string AllowanceName;

private:
    ResourceItemList _items;
    ResourceGroupList _childGroups;
};

}  // namespace quorvex

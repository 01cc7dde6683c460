#pragma once

#include <cstdint>
#include <string>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// A random group: its entries, the group's total range and the name of the weight table.
class RandomResourceGroup final : public IResourceGroup {
public:
    ResourceItemList& Items() override { return _items; }
    const ResourceItemList& Items() const override { return _items; }
    void SetItems(ResourceItemList items) override { _items = std::move(items); }
    ResourceGroupList& ChildGroups() override { return _childGroups; }
    const ResourceGroupList& ChildGroups() const override { return _childGroups; }
    void SetChildGroups(ResourceGroupList childGroups) override { _childGroups = std::move(childGroups); }

    int64_t MinRange = 0;
    int64_t MaxRange = 0;
    std::string Weight;

private:
    ResourceItemList _items;
    ResourceGroupList _childGroups;
};

}  // namespace quorvex

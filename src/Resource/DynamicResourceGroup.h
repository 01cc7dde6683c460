#pragma once

#include <string>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// A dynamic definition: the one dynamic item and, as child groups, its conversion. The parser leaves
// the allowance name empty; the converter uses it, when set, for dynamic items.
class DynamicResourceGroup final : public IResourceGroup {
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

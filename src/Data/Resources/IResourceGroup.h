#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Data/Resources/IResourceItem.h"

namespace quorvex {

class IResourceGroup;

using ResourceGroupList = std::vector<std::shared_ptr<IResourceGroup>>;

// A parsed reward, price or cost: items and child groups, shared by reference.
class IResourceGroup {
public:
    virtual ~IResourceGroup() = default;

    virtual ResourceItemList& Items() = 0;
    virtual const ResourceItemList& Items() const = 0;
    virtual void SetItems(ResourceItemList items) = 0;
    virtual ResourceGroupList& ChildGroups() = 0;
    virtual const ResourceGroupList& ChildGroups() const = 0;
    virtual void SetChildGroups(ResourceGroupList childGroups) = 0;
};

}  // namespace quorvex

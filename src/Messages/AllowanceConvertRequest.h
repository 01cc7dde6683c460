/*
 * Pairs an item with a resource group through shared pointers, both null until set.
 */
#pragma once

#include <memory>

#include "Contracts/IResourceGroup.h"
#include "Contracts/IResourceItem.h"

namespace quorvex {

// Answered by ResourceConverterSystem.
struct AllowanceConvertRequest {
    std::shared_ptr<IResourceItem> item;
    std::shared_ptr<IResourceGroup> resourceGroup;
};

}  // namespace quorvex

/*
 * Asks for an amount of an item to be reverted; shared pointers keep the item and group alive
 * meanwhile.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Contracts/IResourceGroup.h"
#include "Contracts/IResourceItem.h"

namespace quorvex {

// Answered by ResourceConverterSystem.
struct RevertToAllowanceRequest {
    std::shared_ptr<IResourceItem> item;
    std::shared_ptr<IResourceGroup> resourceGroup;
    int64_t amount = 0;
};

}  // namespace quorvex

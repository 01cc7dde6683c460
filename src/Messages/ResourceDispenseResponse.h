/*
 * Returns completion handles looked up by resource key, together with the group that was
 * dispensed, held by shared ownership.
 */
#pragma once

#include <memory>

#include "Contracts/ICompleteHandle.h"
#include "Contracts/IResourceGroup.h"
#include "Data/ResourceKey.h"

namespace quorvex {

struct ResourceDispenseResponse {
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    std::shared_ptr<IResourceGroup> dispensedGroup;
};

}  // namespace quorvex

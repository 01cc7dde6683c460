#pragma once

#include <memory>

#include "src/Contracts/ICompleteHandle.h"
#include "src/Contracts/IResourceGroup.h"
#include "src/Data/ResourceKey.h"

namespace quorvex {

struct ResourceDispenseResponse {
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    std::shared_ptr<IResourceGroup> dispensedGroup;
};

}  // namespace quorvex

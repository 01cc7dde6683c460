#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Resource/GearResourceItem.h"

namespace quorvex {

// Answered by GearAssetsSystem.

struct GetGearAndAddToPlayerStateRequest {
    std::shared_ptr<GearResourceItem> gearResourceItem;
    int32_t gearLevel = 0;
    std::string source;
    int32_t gearTier = 0;
};

struct GetGearAndAddToPlayerStateResponse {};

}  // namespace quorvex

#pragma once

#include <cstdint>

#include "Data/BakedDropType.h"

namespace quorvex {

// Published by the player's collecting system and its pickups.

struct GenericComponentCollectedMessage {
    BakedDropType bakedDropType{};
};

struct GlomiteTierCompletedMessage {
    int32_t currentTier = 0;
};

}  // namespace quorvex

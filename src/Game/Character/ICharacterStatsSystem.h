#pragma once

#include <cstdint>
#include <utility>

#include "Data/PlayerRecords/PlayerStateGearData.h"

namespace quorvex {

// The stat one gear contributes, for the gear popup.
class ICharacterStatsSystem {
public:
    virtual ~ICharacterStatsSystem() = default;
    // (value, counts towards attack rather than maximum health).
    virtual std::pair<int32_t, bool> GetBaseValueForGear(const PlayerStateGearData& gear) = 0;
};

}  // namespace quorvex

#pragma once

#include <vector>

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupLevelStateData.h"

namespace quorvex {

// The power-ups of a running level: those taken, in the order taken, and the offer on screen, so
// that a resumed level shows the same offer.
struct PowerupRelatedData {
    std::vector<PowerupLevelStateData> powerupLevelStateDataList;
    std::vector<PowerupId> presentedPowerupIDList;

    bool operator==(const PowerupRelatedData&) const = default;
};

}  // namespace quorvex

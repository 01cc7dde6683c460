#pragma once

#include <string>

#include "Data/Gear/GearData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Utils/GearItemHelper.h"

namespace quorvex {

// Whether gear of this asset can be shown and worn: the game's own gear, which no table lists, or
// a row of the gear table. A profile or a reward may name gear that a later table dropped.
inline bool IsKnownGear(IDataCollectionSource<std::string, GearData>& gearData, const std::string& assetId) {
    if (GearItemHelper::IsBakedAsset(assetId)) return true;
    return gearData.Contains(assetId);
}

}  // namespace quorvex

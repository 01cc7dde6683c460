#pragma once

#include "Contracts/IGearProxyService.h"

namespace quorvex {

// Holds the gear-asset operations that lower layers call; every slot starts empty.
class GearProxyService final : public IGearProxyService {
public:
    NewGearLoadTasks& GetNewGearLoadTasks() override { return _getNewGearLoadTasks; }
    GearSprite& GetGearSprite() override { return _getGearSprite; }
    GearAssetForPresentation& LoadGearAssetForPresentationOnly() override { return _loadGearAssetForPresentationOnly; }

private:
    NewGearLoadTasks _getNewGearLoadTasks;
    GearSprite _getGearSprite;
    GearAssetForPresentation _loadGearAssetForPresentationOnly;
};

}  // namespace quorvex

#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The owned gear's asset bundles.
class IGearAssetsSystem {
public:
    virtual ~IGearAssetsSystem() = default;
    virtual void PopulateOwnedGearAssets() = 0;
    virtual platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) = 0;

    struct LoadedGearAsset {
        std::vector<platform::ObjectRef<platform::Sprite>> sprites;
        bool isHairDisabled = false;
    };
    virtual platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                          platform::CancellationToken token) = 0;
    virtual void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) = 0;
    virtual void UpdateGearDictionaries() = 0;
};

}  // namespace quorvex

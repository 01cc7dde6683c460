#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Data/Assets/AssetBundleLocation.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/PlayerRecords/PlayerStateGearDataHash.h"
#include "platform/assets/AssetBundle.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// One owned gear with the bundle it comes from; compared and hashed on every field.
struct OwnedGearAssetData {
    AssetBundleLocation bundleLocation;
    PlayerStateGearData gearData;

    bool operator==(const OwnedGearAssetData& other) const {
        return bundleLocation.bundleName == other.bundleLocation.bundleName &&
               bundleLocation.group == other.bundleLocation.group && gearData == other.gearData;
    }
};

struct OwnedGearAssetDataHash {
    size_t operator()(const OwnedGearAssetData& data) const {
        size_t seed = PlayerStateGearDataHash{}(data.gearData);
        HashCombine(seed, std::hash<std::string>{}(data.bundleLocation.bundleName));
        HashCombine(seed, std::hash<int32_t>{}(static_cast<int32_t>(data.bundleLocation.group)));
        return seed;
    }
};

// Whether an owned gear's bundle is loaded, and the bundle once it is.
struct OwnedGearBundleState {
    bool isLoaded = false;
    platform::ObjectRef<platform::AssetBundle> bundle;
};

}  // namespace quorvex

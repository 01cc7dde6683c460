/*
 * Bundles the rewards and score figures of a finished level.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/ResourceKey.h"

namespace quorvex {

// What the level end hands to the hub.
struct PostGameResourcesData {
    bool hasExp = false;
    // Copying the struct copies the pointers, so the copies share the same handles.
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    // Null until set, and shared with the copies in the same way.
    std::shared_ptr<IResourceGroup> resourceGroup;
    int32_t totalScore = 0;
    bool wasNewHighScore = false;
    int32_t previousHighScore = 0;
    int32_t scoreImprovement = 0;
};

}  // namespace quorvex

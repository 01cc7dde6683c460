/*
 * Gives level systems named nodes to place their objects under, and one place to find the player
 * view and the fly-text controllers. Everything is returned as a handle that may not resolve, so
 * callers should test what they get before using it.
 */
#pragma once

#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class IQuorvexSceneSystem {
public:
    virtual ~IQuorvexSceneSystem() = default;
    virtual platform::ObjectRef<platform::Transform> AllocateChildRootNode(const std::string& name) = 0;
    virtual platform::ObjectRef<platform::Transform> GetRootNode() = 0;
    virtual platform::ObjectRef<platform::Transform> GetSpecificRootNode(const std::string& name) = 0;
    virtual platform::ObjectRef<PlayerView> GetPlayerView() = 0;
    virtual platform::ObjectRef<QuorvexDamageFlyTextController> GetDamageFlyTextController() = 0;
    virtual platform::ObjectRef<QuorvexPickupFlyTextController> GetPickupFlyTextController() = 0;
    virtual void SetPlayerView(platform::ObjectRef<PlayerView> playerView) = 0;
};

}  // namespace quorvex

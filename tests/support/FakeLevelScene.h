#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Interfaces/IQuorvexSceneSystem.h"

namespace fakes {

// The level scene: each child root asked for is a new object of that name, the player view is
// what was last set, and the pickup texts are what the test sets; other roots are none.
class LevelScene final : public quorvex::IQuorvexSceneSystem {
public:
    platform::ObjectRef<quorvex::PlayerView> playerView;
    platform::ObjectRef<quorvex::QuorvexPickupFlyTextController> pickupTexts;

    platform::ObjectRef<platform::Transform> AllocateChildRootNode(const std::string& name) override {
        return platform::GameObject::Create(name)->transform();
    }
    platform::ObjectRef<platform::Transform> GetRootNode() override { return nullptr; }
    platform::ObjectRef<platform::Transform> GetSpecificRootNode(const std::string&) override { return nullptr; }
    platform::ObjectRef<quorvex::PlayerView> GetPlayerView() override { return playerView; }
    platform::ObjectRef<quorvex::QuorvexDamageFlyTextController> GetDamageFlyTextController() override { return nullptr; }
    platform::ObjectRef<quorvex::QuorvexPickupFlyTextController> GetPickupFlyTextController() override { return pickupTexts; }
    void SetPlayerView(platform::ObjectRef<quorvex::PlayerView> view) override { playerView = view; }
};

}  // namespace fakes

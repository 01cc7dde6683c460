#pragma once

#include <string>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Interfaces/IQuorvexSceneSystem.h"

namespace quorvex {

struct QuorvexSceneConfiguration {
    // Each holds its controller on an active object.
    platform::ObjectRef<platform::GameObject> damageFlyTextPrefab;
    platform::ObjectRef<platform::GameObject> pickupFlyTextPrefab;
};

// The level's scene hierarchy: the root "QuorvexScene", the named child roots handed out to the
// level's systems, and the level's player view once it exists.
class QuorvexSceneSystem final : public IQuorvexSceneSystem, public platform::IDisposable {
public:
    static constexpr const char* RootNodeName = "QuorvexScene";

    explicit QuorvexSceneSystem(QuorvexSceneConfiguration config);
    ~QuorvexSceneSystem() override;
    QuorvexSceneSystem(const QuorvexSceneSystem&) = delete;
    QuorvexSceneSystem& operator=(const QuorvexSceneSystem&) = delete;

    platform::ObjectRef<platform::Transform> AllocateChildRootNode(const std::string& name) override;
    platform::ObjectRef<platform::Transform> GetRootNode() override;
    platform::ObjectRef<platform::Transform> GetSpecificRootNode(const std::string& name) override;
    platform::ObjectRef<PlayerView> GetPlayerView() override;
    platform::ObjectRef<QuorvexDamageFlyTextController> GetDamageFlyTextController() override;
    platform::ObjectRef<QuorvexPickupFlyTextController> GetPickupFlyTextController() override;
    void SetPlayerView(platform::ObjectRef<PlayerView> playerView) override;

    // Only nodes this system allocated may be disposed; a null or destroyed node is ignored.
    void DisposeChildRootNode(platform::ObjectRef<platform::Transform> node);
    bool GetNodeActive(const std::string& name) const;
    void SetNodeActive(const std::string& name, bool state);
    void Dispose() override;

private:
    platform::GameObject* FindChildRoot(const std::string& name) const;

    QuorvexSceneConfiguration _config;
    platform::ObjectRef<platform::Transform> _rootNode;
    std::vector<platform::ObjectRef<platform::GameObject>> _additionalRootNodes;
    platform::ObjectRef<PlayerView> _playerView;
};

}  // namespace quorvex

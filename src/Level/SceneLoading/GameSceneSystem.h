/*
 * Declares the system that hands out the gameplay camera and the background, and the bundle of
 * services it is built from. The camera and the background controller are each kept as a raw
 * interface pointer beside an ObjectRef to the same component, and the private accessors combine
 * the two. Copying is ruled out, as the system owns scene objects and a subscription.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/GameObject.h"

#include "Contracts/IGameSceneSystem.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Level/Interfaces/IChapterConfiguration.h"
#include "Level/Interfaces/IQuorvexBackgroundController.h"
#include "Level/Interfaces/IQuorvexCameraController.h"
#include "Messages/App/DisplayResolution.h"
#include "Messages/Game/Scene.h"

namespace quorvex {

struct GameSceneConfiguration {
    // Carries an IQuorvexCameraController component.
    platform::ObjectRef<platform::GameObject> cameraControllerPrefab;
    // Passed to the background controller together with the current-chapter handler.
    std::shared_ptr<const IChapterConfiguration> chapterConfiguration;
};

// Owns "GameScene" with the gameplay camera rig under it and the "QuorvexBackground" node; both
// outlive single levels and go with the game scope.
class GameSceneSystem final : public IGameSceneSystem,
                              public platform::IRequestHandler<GetQuorvexCameraRequest, GetQuorvexCameraResponse>,
                              public platform::IDisposable {
public:
    // Adds the background controller component to the background node's object.
    using BackgroundControllerFactory = std::function<IQuorvexBackgroundController*(platform::GameObject& node)>;

    // resolution, resolutionChanges, globalData and addBackgroundController may be empty, and the
    // step that depends on each is then skipped. playerStateSystem is used without a check when
    // post-processing is set up, so it must be present.
    struct Dependencies {
        std::shared_ptr<platform::IRequestHandler<DisplayResolutionRequest, DisplayResolutionResponse>> resolution;
        std::shared_ptr<platform::ISubscriber<DisplayResolutionChangedMessage>> resolutionChanges;
        GameSceneConfiguration configuration;
        std::shared_ptr<IQuorvexBackgroundController::CurrentChapterHandler> currentChapter;
        // Gives the chapter id and profile for post-processing, whose set-up throws if this is
        // null.
        std::shared_ptr<const IChapterConfiguration> chapterConfiguration;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        // Entry 0 decides whether post-processing is used.
        std::shared_ptr<IDataSource<GameGlobalData>> globalData;
        BackgroundControllerFactory addBackgroundController;
    };

    explicit GameSceneSystem(Dependencies dependencies);
    ~GameSceneSystem() override;
    GameSceneSystem(const GameSceneSystem&) = delete;
    GameSceneSystem& operator=(const GameSceneSystem&) = delete;

    platform::Transform* GetQuorvexBackgroundNode() override;
    platform::Camera* GetQuorvexCamera() override;
    void EnableQuorvexCamera() override;
    void DisableQuorvexCamera() override;
    void InstantiateBackgroundController(platform::CancellationToken token) override;
    void StopMapUpdate() override;
    GetQuorvexCameraResponse Invoke(const GetQuorvexCameraRequest& request) override;

    // Creates an empty node under the scene root. The system destroys it in Dispose, so callers
    // must not use the pointer past that.
    platform::Transform* AllocateChildRootNode(const std::string& name);
    void Dispose() override;

private:
    IQuorvexCameraController* CameraController() const;
    IQuorvexBackgroundController* BackgroundController() const;
    void SetCameraActive(bool active);
    void HandlePostProcess(bool shouldEnable);

    Dependencies _deps;
    platform::ObjectRef<platform::GameObject> _root;
    // Nodes made by AllocateChildRootNode, the background node among them.
    std::vector<platform::ObjectRef<platform::GameObject>> _additionalRootNodes;
    platform::ObjectRef<platform::GameObject> _cameraObject;
    // The rig's component, watched for destruction; the interface pointer is valid while it lives.
    platform::ObjectRef<platform::Component> _cameraComponent;
    IQuorvexCameraController* _cameraController = nullptr;
    platform::ObjectRef<platform::GameObject> _backgroundNode;
    platform::ObjectRef<platform::Component> _backgroundComponent;
    // Follows the same rule as the camera pair: not owned, and to be read through
    // BackgroundController().
    IQuorvexBackgroundController* _backgroundController = nullptr;
    // Empty when there was no source of resolution changes, and again after Dispose.
    std::optional<platform::Subscription> _resolutionChangeSubscription;
    bool _disposed = false;
};

}  // namespace quorvex

/*
 * Stands between the level and the shared camera rig: callers hand it a player, a target or a
 * zoom, and it keeps a reference to the rig those settings are meant for. A coroutine,
 * UpdateCameraSettings, runs for the current player under the token of _settingsLoopCts.
 * InjectPlayerTransform supplies the player that the loop depends on, and Dispose is the end of
 * the loop's life. The target position and the targeting flag are this class's own copies,
 * separate from the fields of the same meaning inside the rig.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/math/Vector3.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Run/Camera/CameraConfiguration.h"
#include "Level/Run/Camera/QuorvexCameraController.h"
#include "Messages/Game/Scene.h"
#include "Messages/PlayerState/Chapter.h"

namespace quorvex {

// The level's view of the camera rig: keeps the rig's target on the player and applies the
// chapter's camera settings, zooming out over the level time in endless chapters.
class PlayerCameraSystem final : public IPlayerCameraSystem, public platform::IDisposable {
public:
    using CameraHandler = platform::IRequestHandler<GetQuorvexCameraRequest, GetQuorvexCameraResponse>;
    using CurrentChapterHandler = platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;

    // The camera handler is borrowed for the duration of the constructor and has no field here,
    // while the other four dependencies are stored and shared.
    PlayerCameraSystem(const std::shared_ptr<CameraHandler>& cameraHandler,
                       std::shared_ptr<CurrentChapterHandler> currentChapterHandler,
                       std::shared_ptr<const ChapterConfiguration> chapterConfiguration,
                       std::shared_ptr<const CameraConfiguration> cameraConfiguration,
                       std::shared_ptr<ITimerSystem> timerSystem);
    ~PlayerCameraSystem() override;
    // Copying is deleted because a copy would steer the same rig and the settings loop must have a
    // single owner.
    PlayerCameraSystem(const PlayerCameraSystem&) = delete;
    PlayerCameraSystem& operator=(const PlayerCameraSystem&) = delete;

    void InjectPlayerTransform(platform::ObjectRef<platform::Transform> playerTransform) override;
    void SetCameraTarget(platform::Vector3 targetPosition) override;
    platform::ObjectRef<platform::Camera> GetCamera() override { return GetQuorvexCamera(); }

    platform::ObjectRef<platform::Camera> GetQuorvexCamera() const;
    void SetCameraTargetOnPlayer();
    void SetCameraZoom(float targetZoom);
    void SetCameraBoundary(std::vector<platform::Vector3> points);
    void TransitioningCameraToATarget(bool isTargetingThePlayer);
    void SetCameraPosition(platform::Vector3 position);
    void SetTransition(platform::Vector3 target);
    void ResetCameraZoom();
    void SettingCamera();
    // Runs until its token is cancelled, the camera goes inactive or the player's node goes.
    platform::Task<> UpdateCameraSettings(platform::CancellationToken cancellationToken);
    void UpdateZoomCamera();
    float CalculateZoomForCurrentTime() const;
    void Dispose() override;

    // Reports this system's flag, which starts true; the rig's own flag starts false, so the two
    // can differ until they are set together.
    bool isTargetingThePlayer() const { return _isTargetingThePlayer; }
    platform::Vector3 targetPosition() const { return _targetPosition; }

private:
    level::ChapterData CurrentChapter() const;
    bool CameraIsLive() const;
    void StopSettingsLoop();

    // Refers to the rig without owning it, since the rig outlives the level.
    platform::ObjectRef<QuorvexCameraController> _cameraController;
    std::shared_ptr<CurrentChapterHandler> _getCurrentChapterIndexHandler;
    std::shared_ptr<const ChapterConfiguration> _chapterConfiguration;
    std::shared_ptr<const CameraConfiguration> _cameraConfiguration;
    std::shared_ptr<ITimerSystem> _timerSystem;
    // The player's scene node can go while this system lives, so the reference must be tested
    // before each use.
    platform::ObjectRef<platform::Transform> _playerTransform;
    platform::Vector3 _targetPosition;
    bool _isTargetingThePlayer = true;
    // One settings loop per player: a new player, the player's going or disposal ends the last one.
    std::optional<platform::CancellationTokenSource> _settingsLoopCts;
};

}  // namespace quorvex

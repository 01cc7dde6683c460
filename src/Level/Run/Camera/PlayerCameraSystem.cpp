/*
 * Steers the level camera through a QuorvexCameraController. InjectPlayerTransform starts a loop
 * that applies the chapter's settings once and then, frame by frame, sends _targetPosition to the
 * controller, refreshes it from the player while _isTargetingThePlayer is set, and updates the
 * zoom on Infinite levels. The setters forward to the controller and skip that step when it is
 * absent. A new player replaces the running loop, and Dispose or destruction stops it.
 */
#include "Level/Run/Camera/PlayerCameraSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// The level times between which the curve is followed: second 5 gives the chapter's default zoom,
// second 6 the curve at 6, and second 400 the curve at 300.
constexpr int32_t kZoomCurveStartSeconds = 6;
constexpr int32_t kZoomCurveEndSeconds = 300;

}  // namespace

PlayerCameraSystem::PlayerCameraSystem(const std::shared_ptr<CameraHandler>& cameraHandler,
                                       std::shared_ptr<CurrentChapterHandler> currentChapterHandler,
                                       std::shared_ptr<const ChapterConfiguration> chapterConfiguration,
                                       std::shared_ptr<const CameraConfiguration> cameraConfiguration,
                                       std::shared_ptr<ITimerSystem> timerSystem)
    : _getCurrentChapterIndexHandler(std::move(currentChapterHandler)),
      _chapterConfiguration(std::move(chapterConfiguration)), _cameraConfiguration(std::move(cameraConfiguration)),
      _timerSystem(std::move(timerSystem)) {
    // Without a handler, a camera or a parent rig the controller reference stays empty, and later
    // calls to it are skipped.
    if (!cameraHandler) return;
    // The camera is a child of the rig that carries the controller.
    if (platform::Camera* camera = cameraHandler->Invoke({}).quorvexCamera.Get())
        if (platform::Transform* rig = camera->transform()->parent())
            _cameraController = rig->gameObject()->GetComponent<QuorvexCameraController>();
}

// The loop works through this object's members, so it has to be cancelled before they go.
PlayerCameraSystem::~PlayerCameraSystem() { StopSettingsLoop(); }

// Can be called repeatedly: the source is cancelled and then dropped, after which a second call
// returns at once.
void PlayerCameraSystem::StopSettingsLoop() {
    if (!_settingsLoopCts) return;
    _settingsLoopCts->Cancel();
    _settingsLoopCts.reset();
}

// The target is set before the loop starts, so the first pass already has the player's position.
// The old loop is cancelled so that two loops do not drive the camera together.
void PlayerCameraSystem::InjectPlayerTransform(platform::ObjectRef<platform::Transform> playerTransform) {
    _playerTransform = std::move(playerTransform);
    SetCameraTargetOnPlayer();
    StopSettingsLoop();
    _settingsLoopCts.emplace();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(UpdateCameraSettings(_settingsLoopCts->Token())),
                           ForgetContexts::QuorvexCameraController2);
}

// Leaves player targeting, so the loop goes on sending this fixed position until the target is
// changed again.
void PlayerCameraSystem::SetCameraTarget(platform::Vector3 targetPosition) {
    _targetPosition = targetPosition;
    TransitioningCameraToATarget(false);
}

platform::ObjectRef<platform::Camera> PlayerCameraSystem::GetQuorvexCamera() const {
    QuorvexCameraController* controller = _cameraController.Get();
    return controller ? controller->MainCamera() : nullptr;
}

// With no player, the old target and the targeting mode stay as they are.
void PlayerCameraSystem::SetCameraTargetOnPlayer() {
    const platform::Transform* player = _playerTransform.Get();
    if (!player) return;
    _targetPosition = player->position();
    TransitioningCameraToATarget(true);
}

void PlayerCameraSystem::SetCameraZoom(float targetZoom) {
    if (auto* controller = _cameraController.Get()) controller->SetTargetZoom(targetZoom);
}

void PlayerCameraSystem::SetCameraBoundary(std::vector<platform::Vector3> points) {
    if (auto* controller = _cameraController.Get()) controller->SetBoundaryPoints(std::move(points));
}

void PlayerCameraSystem::TransitioningCameraToATarget(bool isTargetingThePlayer) {
    _isTargetingThePlayer = isTargetingThePlayer;
    if (auto* controller = _cameraController.Get()) controller->TransitioningCameraToATarget(isTargetingThePlayer);
}

void PlayerCameraSystem::SetCameraPosition(platform::Vector3 position) {
    if (auto* controller = _cameraController.Get()) controller->SetCameraPosition(position);
}

// Once player targeting is switched off here, the loop no longer refreshes _targetPosition from
// the player.
void PlayerCameraSystem::SetTransition(platform::Vector3 target) {
    if (auto* controller = _cameraController.Get()) controller->ShouldTransitionCameraToATarget(target);
    TransitioningCameraToATarget(false);
}

void PlayerCameraSystem::ResetCameraZoom() {
    if (auto* controller = _cameraController.Get()) controller->ResetCameraZoom();
}

// Throws when either source is missing. The chapter data is returned by value, so a caller holds
// its own copy.
level::ChapterData PlayerCameraSystem::CurrentChapter() const {
    if (!_getCurrentChapterIndexHandler || !_chapterConfiguration)
        throw platform::InvalidOperationException("The player camera system has no chapter configuration");
    const int32_t index = _getCurrentChapterIndexHandler->Invoke({}).currentChapterIndex;
    return _chapterConfiguration->chapters.At(_chapterConfiguration->GetChapterIdFromZeroBasedIndex(index));
}

void PlayerCameraSystem::SettingCamera() {
    QuorvexCameraController* controller = _cameraController.Get();
    // Read before the controller check, so a missing chapter configuration is reported even when
    // there is no camera.
    const level::ChapterData chapter = CurrentChapter();
    if (!controller) return;
    switch (chapter.levelType) {
        case LevelType::Infinite:
            controller->SetMinimumDistanceForCameraTransition(chapter.minimumDistanceToFollowPlayerX,
                                                              chapter.minimumDistanceToFollowPlayerY);
            controller->SetTargetZoom(CalculateZoomForCurrentTime());
            break;
        case LevelType::VerticalInfinite:
            // The largest float is passed as the Y minimum, which no finite vertical distance can
            // exceed; the chapter's own Y value is not used on vertical maps.
            controller->SetMinimumDistanceForCameraTransition(chapter.minimumDistanceToFollowPlayerX,
                                                              std::numeric_limits<float>::max());
            controller->SetTargetZoom(chapter.cameraDefaultZoom);
            break;
        case LevelType::Contained:
            controller->SetMinimumDistanceForCameraTransition(chapter.minimumDistanceToFollowPlayerX,
                                                              chapter.minimumDistanceToFollowPlayerY);
            controller->SetTargetZoom(chapter.cameraDefaultZoom);
            break;
    }
}

// A disabled camera counts as not live, which ends the settings loop just as a missing one does.
bool PlayerCameraSystem::CameraIsLive() const {
    const QuorvexCameraController* controller = _cameraController.Get();
    const platform::Camera* camera = controller ? _cameraController->MainCamera() : nullptr;
    return camera && camera->isActiveAndEnabled();
}

platform::Task<> PlayerCameraSystem::UpdateCameraSettings(platform::CancellationToken cancellationToken) {
    SettingCamera();
    // Copied once for the whole loop, so a change of chapter is seen only by the next loop. When a
    // loop condition fails the loop ends for good, and the next InjectPlayerTransform starts
    // another.
    const level::ChapterData chapter = CurrentChapter();
    // The player's node goes with its level scope: reading it after that would follow a freed player.
    while (!cancellationToken.IsCancellationRequested() && CameraIsLive() && !_playerTransform.IsNull()) {
        _cameraController->SetTarget(_targetPosition);
        // The position read here reaches the rig on the next pass: the camera trails by one frame.
        if (_isTargetingThePlayer) SetCameraTargetOnPlayer();
        if (chapter.levelType == LevelType::Infinite) UpdateZoomCamera();
        co_await platform::NextFrame(cancellationToken);
    }
}

void PlayerCameraSystem::UpdateZoomCamera() { SetCameraZoom(CalculateZoomForCurrentTime()); }

// A missing timer counts as second 0, so the default zoom applies and the curve is not needed.
// From second 6 on a camera configuration is required.
float PlayerCameraSystem::CalculateZoomForCurrentTime() const {
    const int32_t seconds = _timerSystem ? _timerSystem->GetCurrentTimeInSeconds() : 0;
    if (seconds < kZoomCurveStartSeconds) return CurrentChapter().cameraDefaultZoom;
    const platform::AnimationCurve* curve = _cameraConfiguration ? &_cameraConfiguration->infinteMapZoomCurve : nullptr;
    if (!curve) throw platform::InvalidOperationException("The player camera system has no camera configuration");
    return curve->Evaluate(static_cast<float>(std::min(seconds, kZoomCurveEndSeconds)));
}

// The loop is cancelled before the controller is told to stop, so that it does not go on sending
// targets to a stopped camera.
void PlayerCameraSystem::Dispose() {
    StopSettingsLoop();
    if (auto* controller = _cameraController.Get()) controller->StopCamera();
}

}  // namespace quorvex

/*
 * Moves the camera rig and eases the camera's orthographic size in small steps, one per frame.
 * Enabling or initializing the rig takes a start target and launches the Follow coroutine, which
 * calls Step until the token is cancelled, the rig is destroyed or the camera stops being live.
 * Most setters just store a value that the next Step reads, while SetCameraPosition and
 * SetResolution act at once. With a follow configuration present, Step then eases the size that
 * SetResolution set toward the target zoom.
 */
#include "Level/Run/Camera/QuorvexCameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr float kBaseOrthographicSize = 1.6f;
constexpr float kReferenceAspect = 0.5625f;
// Screens from this aspect up keep the base size; 0.5625 itself is not the threshold.
constexpr float kWideAspectFrom = 0.5525f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Copies the three wired references and nothing else: targets, zoom, limits and the loop's token
// source start at their defaults, so a copy runs its own loop once enabled.
QuorvexCameraController::QuorvexCameraController(const QuorvexCameraController& other)
    : Component(other),
      _mainCamera(other._mainCamera),
      _postProcessResources(other._postProcessResources),
      _followCameraConfiguration(other._followCameraConfiguration) {}

void QuorvexCameraController::OnEnable() {
    // The camera's parent goes back to zero before InitializeSettings reads the camera's position,
    // so the start target reflects the reset place.
    if (platform::Camera* camera = _mainCamera.Get())
        if (platform::Transform* rig = camera->transform()->parent()) rig->SetPosition(platform::Vector3(0, 0, 0));
    InitializeSettings();
}

void QuorvexCameraController::Initialize() { InitializeSettings(); }

void QuorvexCameraController::InitializeSettings() {
    if (platform::Camera* camera = _mainCamera.Get()) _target = camera->transform()->position();
    // An earlier loop keeps running until its own exit test ends it.
    _cancellationTokenSource = std::make_unique<platform::CancellationTokenSource>();
    // Cancellation is a normal way for the loop to end, so it is swallowed here and not passed on
    // as an error.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(FollowTarget(_cancellationTokenSource->Token())),
                           ForgetContexts::QuorvexCameraController1);
}

void QuorvexCameraController::SetResolution(const DisplayResolution& resolution) {
    platform::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const float aspect = resolution.aspect;
    // Narrow screens get a larger size so that size times aspect stays at 0.9. An aspect of 0.5
    // gives 1.6 / (0.5 / 0.5625) = 1.8, and 1.8 * 0.5 is 0.9 again.
    camera->orthographicSize =
        aspect >= kWideAspectFrom ? kBaseOrthographicSize : kBaseOrthographicSize / (aspect / kReferenceAspect);
}

void QuorvexCameraController::StopCamera() {
    if (_cancellationTokenSource) _cancellationTokenSource->Dispose();
}

void QuorvexCameraController::ShouldTransitionCameraToATarget(platform::Vector3 target) {
    _transitionTarget = target;
    _isTargetingThePlayer = false;
}

void QuorvexCameraController::SetCameraPosition(platform::Vector3 position) {
    platform::Transform* rig = transform();
    if (position.z <= 0) position.z = rig->position().z;
    rig->SetPosition(position);
}

void QuorvexCameraController::ResetCameraZoom() {
    if (const FollowCameraConfiguration* config = _followCameraConfiguration.Get()) _targetZoom = config->defaultZoom;
}

// Both limits at 0 switch the hold off. One limit above 0 turns on the test for both axes, so the
// other axis then holds for any target off zero.
void QuorvexCameraController::SetMinimumDistanceForCameraTransition(float distanceX, float distanceY) {
    _minimumDistanceForCameraTransitionX = distanceX;
    _minimumDistanceForCameraTransitionY = distanceY;
}

bool QuorvexCameraController::CameraIsLive() const {
    const platform::Camera* camera = _mainCamera.Get();
    return camera && camera->isActiveAndEnabled();
}

platform::Task<> QuorvexCameraController::FollowTarget(platform::CancellationToken cancellationToken) {
    // The coroutine receives a shared pointer, which keeps the object in memory across its waits
    // so that IsDestroyed can still be asked.
    return Follow(std::static_pointer_cast<QuorvexCameraController>(shared_from_this()), std::move(cancellationToken));
}

platform::Task<> QuorvexCameraController::Follow(std::shared_ptr<QuorvexCameraController> self, platform::CancellationToken token) {
    while (!token.IsCancellationRequested() && !self->IsDestroyed() && self->CameraIsLive()) {
        self->Step(platform::Runtime::Current().deltaTime());
        co_await platform::NextFrame(token);
    }
}

void QuorvexCameraController::Step(float dt) {
    platform::Transform* rig = transform();
    const platform::Vector3 position = rig->position();
    platform::Vector3 target = _target;

    // The limits are distances from the world origin: past them the camera holds on that axis.
    if (_minimumDistanceForCameraTransitionX > 0 || _minimumDistanceForCameraTransitionY > 0) {
        if (std::abs(_target.x) > _minimumDistanceForCameraTransitionX) {
            // Aiming at the rig's own coordinate makes the difference zero. With a limit of 3, a
            // target x of 4 and the rig at 2.5, x stays 2.5, and the depth is held too.
            target.x = position.x;
            target.z = position.z;
        }
        if (std::abs(_target.y) > _minimumDistanceForCameraTransitionY) {
            target.y = position.y;
            target.z = position.z;
        }
    }

    const FollowCameraConfiguration* config = _followCameraConfiguration.Get();
    // Without a configuration both speeds are 0, so the rig stays where it is.
    const float followSpeed = config ? config->followSpeed : 0.0f;
    const float transitionSpeed = config ? config->transitionSpeed : 0.0f;
    platform::Vector3 goal = target;
    float rate = followSpeed;
    if (platform::Vector3::Distance(position, _transitionTarget) >= 1.0f && !_isTargetingThePlayer) {
        goal = _transitionTarget;
        rate = transitionSpeed;
    }

    // At rate 5 and dt 0.02 the step covers 0.1 of the gap, so a gap of 2 shrinks by 0.2. The
    // clamp stops a long frame from overshooting the goal.
    const float t = Clamp01(rate * dt);
    platform::Vector3 next = position + (goal - position) * t;
    if (next.z < 0) next.z = 0;
    rig->SetPosition(next);

    if (!config) return;
    // A target zoom of 0 means unset and is replaced by the default, so 0 cannot be requested as a
    // zoom.
    if (_targetZoom == 0) _targetZoom = config->defaultZoom;
    // std::clamp needs minZoom to be no greater than maxZoom.
    const float zoom = std::clamp(_targetZoom, config->minZoom, config->maxZoom);
    // Not tested for null because Follow checks CameraIsLive right before each Step.
    platform::Camera* camera = _mainCamera.Get();
    const float size = camera->orthographicSize;
    camera->orthographicSize = size + (zoom - size) * Clamp01(config->zoomSpeed * dt);
}

// Lists the same three fields that the copy constructor carries over; a new wired field belongs in
// both places.
void QuorvexCameraController::DescribeFields(platform::Fields<QuorvexCameraController>& fields) {
    fields.Add("_mainCamera", &QuorvexCameraController::_mainCamera)
        .Add("_postProcessResources", &QuorvexCameraController::_postProcessResources)
        .Add("_followCameraConfiguration", &QuorvexCameraController::_followCameraConfiguration);
}

PLATFORM_REGISTER_TYPE(QuorvexCameraController)

}  // namespace quorvex

#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessing.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Interfaces/IQuorvexCameraController.h"
#include "Level/Run/Camera/FollowCameraConfiguration.h"

namespace quorvex {

// The level camera rig: eases itself toward a target (or a transition point) and its camera's
// orthographic size toward a target zoom. It outlives levels; the game scene system owns it.
class QuorvexCameraController : public platform::Component, public IQuorvexCameraController {
public:
    QuorvexCameraController() = default;
    QuorvexCameraController(const QuorvexCameraController& other);

    platform::Camera* MainCamera() override { return _mainCamera.Get(); }
    platform::ObjectRef<platform::PostProcessResources> GetPostProcessResources() override { return _postProcessResources; }
    void Initialize() override;
    void SetResolution(const DisplayResolution& resolution) override;

    void SetTarget(platform::Vector3 target) { _target = target; }
    // Releases the source of the latest follow loop without signalling it: the loop ends with the rig.
    void StopCamera();
    void ShouldTransitionCameraToATarget(platform::Vector3 target);
    void SetTargetZoom(float zoom) { _targetZoom = zoom; }
    void SetBoundaryPoints(std::vector<platform::Vector3> points) { _boundaryPoints = std::move(points); }
    void TransitioningCameraToATarget(bool isTargetingThePlayer) { _isTargetingThePlayer = isTargetingThePlayer; }
    // A depth of 0 or less keeps the rig's depth.
    void SetCameraPosition(platform::Vector3 position);
    void ResetCameraZoom();
    void SetMinimumDistanceForCameraTransition(float distanceX, float distanceY);
    platform::Task<> FollowTarget(platform::CancellationToken cancellationToken);

    platform::Vector3 target() const { return _target; }
    float targetZoom() const { return _targetZoom; }
    bool isTargetingThePlayer() const { return _isTargetingThePlayer; }
    const std::vector<platform::Vector3>& boundaryPoints() const { return _boundaryPoints; }
    float minimumDistanceForCameraTransitionX() const { return _minimumDistanceForCameraTransitionX; }
    float minimumDistanceForCameraTransitionY() const { return _minimumDistanceForCameraTransitionY; }

    static void DescribeFields(platform::Fields<QuorvexCameraController>& fields);

    platform::ObjectRef<platform::Camera> _mainCamera;
    platform::ObjectRef<platform::PostProcessResources> _postProcessResources;
    platform::ObjectRef<FollowCameraConfiguration> _followCameraConfiguration;

protected:
    void OnEnable() override;

private:
    static platform::Task<> Follow(std::shared_ptr<QuorvexCameraController> self, platform::CancellationToken token);
    void InitializeSettings();
    bool CameraIsLive() const;
    // One easing step of dt scaled seconds.
    void Step(float dt);

    platform::Vector3 _target;
    platform::Vector3 _transitionTarget;
    bool _isTargetingThePlayer = false;
    bool _isSnapingZoom = false;
    float _targetZoom = 0;
    std::vector<platform::Vector3> _boundaryPoints;
    std::unique_ptr<platform::CancellationTokenSource> _cancellationTokenSource;
    float _minimumDistanceForCameraTransitionX = 0;
    float _minimumDistanceForCameraTransitionY = 0;
};

}  // namespace quorvex

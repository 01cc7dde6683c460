/*
 * Gives the camera tests one controller wired to a child camera and a configuration with known
 * speeds and zoom bounds, from which their expected positions and sizes are worked out.
 */
#pragma once

#include <memory>

#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "Level/Run/Camera/FollowCameraConfiguration.h"
#include "Level/Run/Camera/QuorvexCameraController.h"

namespace quorvex::camerafixture {

// A live rig with its camera as a child, built inactive and then switched on, as a clone of the
// authored template would be.
struct Rig {
    platform::GameObject* rig = nullptr;
    platform::Camera* camera = nullptr;
    QuorvexCameraController* controller = nullptr;
    std::shared_ptr<FollowCameraConfiguration> config = std::make_shared<FollowCameraConfiguration>();

    Rig() {
        config->followSpeed = 6;
        config->transitionSpeed = 3;
        config->zoomSpeed = 6;
        config->defaultZoom = 2;
        config->minZoom = 1;
        config->maxZoom = 4;
        rig = platform::GameObject::Create("QuorvexCameraController");
        // Both controller fields below are filled in while the rig is off, because switching it on
        // starts the controller's loop, which works on the camera with the configured speeds.
        rig->SetActive(false);
        auto* cameraObject = platform::GameObject::Create("Camera");
        cameraObject->transform()->SetParent(rig->transform(), false);
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 2;
        controller = rig->AddComponent<QuorvexCameraController>();
        controller->_mainCamera = camera;
        controller->_followCameraConfiguration = config;
        rig->SetActive(true);
    }
    ~Rig() {
        // A test may already have destroyed the rig, so it is destroyed here only if it still
        // exists.
        if (!rig->IsDestroyed()) platform::Object::DestroyNow(rig);
    }
    platform::Vector3 Position() const { return rig->transform()->position(); }
};

}  // namespace quorvex::camerafixture

/*
 * Gives callers the UI roots and the UI camera without their own links into the scene. One request
 * picks a root by RootType, while the camera and the two HUD roots have parameterless requests.
 */
#pragma once

#include <cstdint>

#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Answered by UIRootService.

struct UIRootRequest {
    // The numbering starts at 0, so a default request asks for Overlay.
    enum class RootType : int32_t {
        Overlay = 0,
        Camera = 1,
        Background = 2,
        StoreVisuals = 3,
        CharacterVisuals = 4,
        MetaVisuals = 5,
        EvolveVisuals = 6,
        TrialsVisuals = 7,
        ScreenSpaceRoot = 8,
    };

    RootType rootType{};
};

struct UIRootResponse {
    platform::ObjectRef<platform::Transform> rootTransform;
};

struct UICameraRequest {};

struct UICameraResponse {
    platform::ObjectRef<platform::Camera> camera;
};

struct GetResourceHudRootRequest {};

struct GetResourceHudRootResponse {
    // Typed as RectTransform, unlike the Transform of UIRootResponse, so layout members are
    // reachable without a cast.
    platform::ObjectRef<platform::RectTransform> resourceHudRoot;
};

struct GetBottomHudRootRequest {};

struct GetBottomHudRootResponse {
    platform::ObjectRef<platform::RectTransform> bottomHudRoot;
};

}  // namespace quorvex

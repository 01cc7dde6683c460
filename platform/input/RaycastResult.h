#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class BaseRaycaster;
class GameObject;

// One element under a screen point, with what orders it against the others.
struct RaycastResult {
    ObjectRef<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    bool overlay = false;      // on a screen-space overlay canvas: above everything else
    int32_t sortingOrder = 0;  // of its canvas
    int32_t depth = 0;         // drawing order within the canvas; later draws on top
    float distance = 0.0f;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return !gameObject.IsNull(); }
};

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/input/RaycastResult.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class GameObject;

enum class PointerButton : uint8_t { Left, Right, Middle };

// The state of the pointer as the event system hands it to handlers.
class PointerEventData {
public:
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    // Dragging starts once the pointer has moved the event system's threshold from the press; an
    // initialise-potential-drag handler may switch that off so that dragging starts at once.
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int32_t clickCount = 0;
    ObjectRef<GameObject> pointerEnter;
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> rawPointerPress;
    ObjectRef<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

}  // namespace platform

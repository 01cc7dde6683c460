#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

class EventSystem;
class GameObject;

// Drives the primary pointer (the first touch, or the mouse) through the interface: enter and exit
// as it moves, down on press, initialise-potential-drag, then begin-drag once it has moved past
// the drag threshold, drag, up on release, and a click when it is released over the object that
// took the press.
class PointerDispatcher {
public:
    void Process(EventSystem& eventSystem);
    const PointerEventData& pointer() const { return _pointer; }

private:
    void Press(EventSystem& eventSystem, GameObject* current);
    void Move(GameObject* current);
    void DragStep(EventSystem& eventSystem);
    void Release(GameObject* current);

    PointerEventData _pointer;
    bool _tracking = false;
};

}  // namespace platform

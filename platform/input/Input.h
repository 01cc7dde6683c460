#pragma once

#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

// Device input as latched at the start of the current frame. The state belongs to the running
// runtime: a new runtime starts with no keys, touches or script. The first active touch, or else
// the mouse, drives the primary pointer.
class Input {
public:
    static bool KeyDown(KeyCode key);
    static bool KeyHeld(KeyCode key);
    static bool KeyUp(KeyCode key);
    static bool anyKeyDown();

    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vector2 pointerPosition();

    static const std::vector<Touch>& Touches();
    static int touchCount() { return static_cast<int>(Touches().size()); }

    // Where tests and the runner queue what the devices do.
    static InputScript& Script();

    // Applies the next scripted frame; the runtime's input latch calls it once per frame.
    static void Latch();
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

// Scripted device input, consumed one frame per input latch. Single actions go to the frame at
// the cursor (0 is the next latch); Wait moves the cursor. The gesture helpers (TapKey, Tap,
// Drag) start at the cursor and leave it on the frame after their last action, so gestures
// written one after another happen one after another.
class InputScript {
public:
    enum class ActionKind : uint8_t { KeyPress, KeyRelease, TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseMove, MouseDown, MouseUp };
    struct Action {
        ActionKind kind;
        KeyCode key = KeyCode::None;
        int32_t fingerId = 0;
        Vector2 position;
    };

    InputScript& Press(KeyCode key);
    InputScript& Release(KeyCode key);
    InputScript& TouchBegin(Vector2 position, int32_t fingerId = 0);
    InputScript& TouchMove(Vector2 position, int32_t fingerId = 0);
    InputScript& TouchEnd(int32_t fingerId = 0);
    InputScript& TouchCancel(int32_t fingerId = 0);
    InputScript& MouseMove(Vector2 position);
    InputScript& MouseDown(Vector2 position);
    InputScript& MouseUp();
    InputScript& Wait(int frames = 1);

    // Down in one frame, up in the next.
    InputScript& TapKey(KeyCode key);
    InputScript& Tap(Vector2 position, int32_t fingerId = 0);
    // Touches down at `from`, moves in even steps over `frames` frames to `to`, lifts the frame after.
    InputScript& Drag(Vector2 from, Vector2 to, int frames, int32_t fingerId = 0);

    bool IsEmpty() const { return _frames.empty(); }
    size_t cursor() const { return _cursor; }
    void Clear();

    // For the input latch: the actions of the next frame.
    std::vector<Action> TakeFrame();
    // Actions that could not happen in the frame just latched (an end in the frame of its begin).
    void Defer(std::vector<Action> actions);

private:
    InputScript& Add(Action action);

    std::deque<std::vector<Action>> _frames;
    size_t _cursor = 0;
};

}  // namespace platform

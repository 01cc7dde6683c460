/*
 * Queues device actions by frame. The front of the deque is the next latch and the cursor counts
 * from it, so TakeFrame moves both back together while Add and Wait build ahead.
 */
#include "platform/input/InputScript.h"

namespace platform {

// Fills the gap up to the cursor with empty frames: Wait(3) and then Press on a new script gives
// three empty frames and one with the key.
InputScript& InputScript::Add(Action action) {
    while (_frames.size() <= _cursor) _frames.emplace_back();
    _frames[_cursor].push_back(action);
    return *this;
}

InputScript& InputScript::Press(KeyCode key) { return Add({ActionKind::KeyPress, key, 0, {}}); }
InputScript& InputScript::Release(KeyCode key) { return Add({ActionKind::KeyRelease, key, 0, {}}); }
InputScript& InputScript::TouchBegin(Vector2 position, int32_t fingerId) {
    return Add({ActionKind::TouchBegin, KeyCode::None, fingerId, position});
}
InputScript& InputScript::TouchMove(Vector2 position, int32_t fingerId) {
    return Add({ActionKind::TouchMove, KeyCode::None, fingerId, position});
}
InputScript& InputScript::TouchEnd(int32_t fingerId) { return Add({ActionKind::TouchEnd, KeyCode::None, fingerId, {}}); }
InputScript& InputScript::TouchCancel(int32_t fingerId) {
    return Add({ActionKind::TouchCancel, KeyCode::None, fingerId, {}});
}
InputScript& InputScript::MouseMove(Vector2 position) { return Add({ActionKind::MouseMove, KeyCode::None, 0, position}); }
InputScript& InputScript::MouseDown(Vector2 position) { return Add({ActionKind::MouseDown, KeyCode::None, 0, position}); }
InputScript& InputScript::MouseUp() { return Add({ActionKind::MouseUp, KeyCode::None, 0, {}}); }

// Adds no frames by itself, and zero or less is ignored, so the cursor never moves back.
InputScript& InputScript::Wait(int frames) {
    if (frames > 0) _cursor += static_cast<size_t>(frames);
    return *this;
}

InputScript& InputScript::TapKey(KeyCode key) { return Press(key).Wait(1).Release(key).Wait(1); }

InputScript& InputScript::Tap(Vector2 position, int32_t fingerId) {
    return TouchBegin(position, fingerId).Wait(1).TouchEnd(fingerId).Wait(1);
}

// From (0,0) to (10,0) over 2 frames: down in frame 0, at (5,0) in 1, at (10,0) in 2, up in 3,
// cursor on 4.
InputScript& InputScript::Drag(Vector2 from, Vector2 to, int frames, int32_t fingerId) {
    TouchBegin(from, fingerId);
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Wait(1).TouchMove(from + (to - from) * t, fingerId);
    }
    return Wait(1).TouchEnd(fingerId).Wait(1);
}

void InputScript::Clear() {
    _frames.clear();
    _cursor = 0;
}

// With nothing queued the cursor returns to 0, so a wait at the end does not delay actions added
// after this latch.
std::vector<InputScript::Action> InputScript::TakeFrame() {
    if (_frames.empty()) {
        _cursor = 0;
        return {};
    }
    auto actions = std::move(_frames.front());
    _frames.pop_front();
    if (_cursor > 0) --_cursor;
    return actions;
}

// Goes ahead of the actions already there, keeping its own order.
void InputScript::Defer(std::vector<Action> actions) {
    if (actions.empty()) return;
    if (_frames.empty()) _frames.emplace_back();
    auto& next = _frames.front();
    next.insert(next.begin(), actions.begin(), actions.end());
}

}  // namespace platform

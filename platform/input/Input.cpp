/*
 * Keeps one runtime's input state and moves it forward a frame at a time. Latch clears the last
 * frame's edges, ages the touches, applies the next scripted frame and then derives the primary
 * pointer from touches and mouse. An action that would hide a press or a release within a single
 * frame is put back for the next one. The query methods only read what the last latch left, so
 * their answers stay the same for the whole frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The held flags last until a release; down and up are edges that each latch clears.
struct InputState {
    std::bitset<KeyCodeLimit> held, down, up;
    std::vector<Touch> touches;
    // Fingers whose touch began in this latch; an end or cancel for one of them has to wait a
    // frame.
    std::vector<int32_t> beganThisFrame;
    bool mouseHeld = false;
    bool mouseChanged = false;  // this frame: a press and a release need two frames
    Vector2 mousePosition;
    // The finger that drives the primary pointer, or -1 for none; finger 0 is a real finger.
    int32_t primaryFinger = -1;
    // Stays set through the frame in which the button comes up, so that pointerUp is still
    // reported.
    bool primaryFromMouse = false;
    bool pointerDown = false, pointerUp = false, pointerHeld = false;
    Vector2 pointerPosition;
    InputScript script;
};

// The input of one runtime; its latch hook lives as long as it does.
struct InputModule {
    InputState state;
    Subscription hook;
    InputModule() { hook = Runtime::Current().AddFrameHook(FrameHook::InputLatch, [] { Input::Latch(); }); }
};

InputState& State() {
    if (Runtime::TryCurrent()) return Runtime::Current().Module<InputModule>().state;
    // Without a runtime nothing is ever latched: reads see an idle device.
    static InputState idle;
    return idle;
}

// The pointer is into the vector, so adding or erasing touches makes it invalid.
Touch* FindTouch(InputState& s, int32_t finger) {
    for (auto& t : s.touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

bool BeganThisFrame(const InputState& s, int32_t finger) {
    return std::find(s.beganThisFrame.begin(), s.beganThisFrame.end(), finger) != s.beganThisFrame.end();
}

// A finished touch stays in the list for the frame of its end and is dropped here, at the next
// latch. The others fall back to Stationary with no delta until a move is applied.
void AgeTouches(InputState& s) {
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.beganThisFrame.clear();
}

// Returns false when the action must wait for the next frame.
bool Apply(InputState& s, const InputScript::Action& a) {
    using Kind = InputScript::ActionKind;
    const auto key = static_cast<size_t>(a.key);
    switch (a.kind) {
        case Kind::KeyPress:
            if (key >= KeyCodeLimit || s.held[key]) return true;
            // A key that came up in this frame goes down in the next at the earliest, so down and
            // up are never both set for one key.
            if (s.up[key]) return false;
            s.held[key] = true;
            s.down[key] = true;
            return true;
        case Kind::KeyRelease:
            if (key >= KeyCodeLimit || !s.held[key]) return true;
            if (s.down[key]) return false;
            s.held[key] = false;
            s.up[key] = true;
            return true;
        case Kind::TouchBegin:
            // A finished touch with this id is still listed until the next latch, so the new one
            // waits for it to go; a begin for a live touch is ignored.
            if (Touch* existing = FindTouch(s, a.fingerId)) {
                if (existing->phase == TouchPhase::Ended || existing->phase == TouchPhase::Canceled) return false;
                return true;
            }
            s.touches.push_back(Touch{a.fingerId, a.position, {}, TouchPhase::Began});
            s.beganThisFrame.push_back(a.fingerId);
            return true;
        case Kind::TouchMove: {
            Touch* t = FindTouch(s, a.fingerId);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            // Several moves in one frame add up: from (0,0) to (3,0) and then (5,0) leaves a delta
            // of (5,0).
            t->deltaPosition = t->deltaPosition + (a.position - t->position);
            t->position = a.position;
            // A touch that moves in its first frame stays Began, or the primary pointer would miss
            // its press.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        }
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            Touch* t = FindTouch(s, a.fingerId);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            // Waiting keeps the Began phase visible for one whole frame.
            if (BeganThisFrame(s, a.fingerId)) return false;
            t->phase = a.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case Kind::MouseMove:
            s.mousePosition = a.position;
            return true;
        case Kind::MouseDown:
            if (s.mouseHeld) return true;
            if (s.mouseChanged) return false;
            s.mouseHeld = true;
            s.mouseChanged = true;
            s.mousePosition = a.position;
            return true;
        case Kind::MouseUp:
            if (!s.mouseHeld) return true;
            if (s.mouseChanged) return false;
            s.mouseHeld = false;
            s.mouseChanged = true;
            return true;
    }
    return true;
}

// Once chosen, a source drives the pointer until it ends. A finger is chosen only while its touch
// is Began, so a second finger already down does not take over when the first lifts.
void UpdatePrimaryPointer(InputState& s) {
    const bool wasHeld = s.pointerHeld;
    s.pointerDown = s.pointerUp = false;
    if (s.primaryFinger >= 0 && !FindTouch(s, s.primaryFinger)) s.primaryFinger = -1;
    if (s.primaryFinger < 0 && !s.primaryFromMouse) {
        for (const auto& t : s.touches) {
            if (t.phase == TouchPhase::Began) {
                s.primaryFinger = t.fingerId;
                break;
            }
        }
        if (s.primaryFinger < 0 && s.mouseHeld) s.primaryFromMouse = true;
    }
    if (s.primaryFinger >= 0) {
        // FindTouch cannot return null here: a finger without a touch was cleared above, or the id
        // was just taken from the list.
        const Touch& t = *FindTouch(s, s.primaryFinger);
        s.pointerPosition = t.position;
        const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        s.pointerDown = t.phase == TouchPhase::Began;
        s.pointerUp = ending;
        s.pointerHeld = !ending;
        return;
    }
    if (s.primaryFromMouse) {
        s.pointerPosition = s.mousePosition;
        s.pointerDown = s.mouseHeld && !wasHeld;
        s.pointerUp = !s.mouseHeld;
        s.pointerHeld = s.mouseHeld;
        if (!s.mouseHeld) s.primaryFromMouse = false;
        return;
    }
    s.pointerHeld = false;
    s.pointerPosition = s.mousePosition;
}

}  // namespace

// The order matters: ageing after the actions would turn new touches Stationary at once, and the
// primary pointer needs the final touch phases and mouse state.
void Input::Latch() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.mouseChanged = false;
    AgeTouches(s);
    std::vector<InputScript::Action> deferred;
    for (const auto& action : s.script.TakeFrame()) {
        if (!Apply(s, action)) deferred.push_back(action);
    }
    // Goes back only after TakeFrame has removed the current frame, so these actions run first in
    // the next latch.
    s.script.Defer(std::move(deferred));
    UpdatePrimaryPointer(s);
}

// Codes at or above KeyCodeLimit read as false here and in the two queries below; indexing the
// bitset with them would be undefined.
bool Input::KeyDown(KeyCode key) {
    const auto k = static_cast<size_t>(key);
    return k < KeyCodeLimit && State().down[k];
}

bool Input::KeyHeld(KeyCode key) {
    const auto k = static_cast<size_t>(key);
    return k < KeyCodeLimit && State().held[k];
}

bool Input::KeyUp(KeyCode key) {
    const auto k = static_cast<size_t>(key);
    return k < KeyCodeLimit && State().up[k];
}

bool Input::anyKeyDown() { return State().down.any(); }
bool Input::PointerDown() { return State().pointerDown; }
bool Input::PointerHeld() { return State().pointerHeld; }
bool Input::PointerUp() { return State().pointerUp; }
Vector2 Input::pointerPosition() { return State().pointerPosition; }
// Includes touches that ended or were cancelled in this frame. The reference is to the live list,
// which the next latch changes.
const std::vector<Touch>& Input::Touches() { return State().touches; }
InputScript& Input::Script() { return State().script; }

}  // namespace platform

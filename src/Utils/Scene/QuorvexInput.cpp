/*
 * Answers input questions by polling the platform's current state, keeping none between calls.
 */
#include "Utils/Scene/QuorvexInput.h"

#include "platform/input/Input.h"

namespace quorvex {

bool QuorvexInput::AnyTouchOrBackButton() {
    return platform::Input::PointerDown() || platform::Input::KeyDown(platform::KeyCode::Escape);
}

bool QuorvexInput::AnyTouchStart() {
    // Each touch is looked at, so a second finger landing while the first rests still counts.
    for (const auto& touch : platform::Input::Touches()) {
        if (touch.phase == platform::TouchPhase::Began) return true;
    }
    return false;
}

bool QuorvexInput::AnyTouchEnd() { return platform::Input::PointerUp(); }

bool QuorvexInput::AnyTouchHeld() { return platform::Input::PointerHeld(); }

}  // namespace quorvex

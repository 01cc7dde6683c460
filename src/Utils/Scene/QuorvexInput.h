#pragma once

namespace quorvex {

// Frame tests of touches, the primary pointer and the back key.
class QuorvexInput {
public:
    // The primary pointer or the back key went down in this frame.
    static bool AnyTouchOrBackButton();
    // A touch is in its first phase.
    static bool AnyTouchStart();
    // The primary pointer was released in this frame.
    static bool AnyTouchEnd();
    static bool AnyTouchHeld();
};

}  // namespace quorvex

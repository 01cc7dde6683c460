#pragma once

#include <cstdint>

namespace quorvex {

enum class EditorVariableFrameBehavior : int32_t { LowRes = 0, HighRes = 1 };

// With variable resolution on, every framePace-th frame is drawn at the lower scale.
struct VariableResolutionSettings {
    bool enabled = false;
    EditorVariableFrameBehavior editorBehavior = EditorVariableFrameBehavior::LowRes;
    int32_t framePace = 2;
};

}  // namespace quorvex

#pragma once

namespace quorvex {

// Answered by ParentOverriderSystem.
struct ToggleOverriderRequest {
    bool shouldEnable = false;
};

}  // namespace quorvex

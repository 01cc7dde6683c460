#pragma once

namespace quorvex {

// Answered by ParentOverriderSystem.
struct RemoveOverriderRequest {};

}  // namespace quorvex

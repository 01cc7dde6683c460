#pragma once

namespace quorvex {

// Answered by AudioSystem.
struct PauseAllSoundsRequest {};

}  // namespace quorvex

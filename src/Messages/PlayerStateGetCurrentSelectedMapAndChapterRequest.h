#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentSelectedMapAndChapterRequest {};

}  // namespace quorvex

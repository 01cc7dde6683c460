#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentLiveMapAndChapterRequest {};

}  // namespace quorvex

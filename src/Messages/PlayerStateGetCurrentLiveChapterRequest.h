#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetCurrentLiveChapterRequest {};

}  // namespace quorvex

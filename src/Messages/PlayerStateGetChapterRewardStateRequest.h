#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetChapterRewardStateRequest {};

}  // namespace quorvex

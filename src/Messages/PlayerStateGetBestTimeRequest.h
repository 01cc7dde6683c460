#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetBestTimeRequest {};

}  // namespace quorvex

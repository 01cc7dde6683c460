#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetRateUsCooldownRequest {};

}  // namespace quorvex

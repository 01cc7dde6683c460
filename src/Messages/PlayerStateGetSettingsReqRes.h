#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSettingsReqRes {};

}  // namespace quorvex

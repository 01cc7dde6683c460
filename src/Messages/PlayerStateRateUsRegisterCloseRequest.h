#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateRateUsRegisterCloseRequest {};

}  // namespace quorvex

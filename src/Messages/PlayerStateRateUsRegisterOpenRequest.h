#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateRateUsRegisterOpenRequest {};

}  // namespace quorvex

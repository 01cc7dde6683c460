#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetRateUsOpenClosedTimesRequest {};

}  // namespace quorvex

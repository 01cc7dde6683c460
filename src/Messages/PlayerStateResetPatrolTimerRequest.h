#pragma once

namespace quorvex {

struct PlayerStateResetPatrolTimerRequest {};

}  // namespace quorvex

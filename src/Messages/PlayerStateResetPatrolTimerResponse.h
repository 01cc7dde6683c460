#pragma once

namespace quorvex {

struct PlayerStateResetPatrolTimerResponse {};

}  // namespace quorvex

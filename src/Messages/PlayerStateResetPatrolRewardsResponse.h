#pragma once

namespace quorvex {

struct PlayerStateResetPatrolRewardsResponse {};

}  // namespace quorvex

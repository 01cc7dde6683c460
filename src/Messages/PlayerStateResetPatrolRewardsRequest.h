#pragma once

namespace quorvex {

struct PlayerStateResetPatrolRewardsRequest {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct PlayerStateGetAdRewardCounterRequest {};

}  // namespace quorvex

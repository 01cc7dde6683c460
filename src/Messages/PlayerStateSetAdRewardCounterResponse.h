#pragma once

namespace quorvex {

struct PlayerStateSetAdRewardCounterResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct PlayerStateSetPatrolTimesResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct PlayerStateIncrementLifetimeResponse {};

}  // namespace quorvex

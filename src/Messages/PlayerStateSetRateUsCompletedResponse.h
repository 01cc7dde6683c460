#pragma once

namespace quorvex {

struct PlayerStateSetRateUsCompletedResponse {};

}  // namespace quorvex

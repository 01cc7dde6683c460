#pragma once

namespace quorvex {

struct PlayerStateRateUsRegisterOpenResponse {};

}  // namespace quorvex

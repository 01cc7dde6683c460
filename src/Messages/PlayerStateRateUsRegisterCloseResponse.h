#pragma once

namespace quorvex {

struct PlayerStateRateUsRegisterCloseResponse {};

}  // namespace quorvex

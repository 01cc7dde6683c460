#pragma once

namespace quorvex {

struct PlayerStateEnergyResetTimerResponse {};

}  // namespace quorvex

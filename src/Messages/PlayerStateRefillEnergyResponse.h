#pragma once

namespace quorvex {

struct PlayerStateRefillEnergyResponse {};

}  // namespace quorvex

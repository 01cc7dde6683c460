#pragma once

namespace quorvex {

struct PlayerStateUpdateEquippedGearResponse {};

}  // namespace quorvex

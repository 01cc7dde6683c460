#pragma once

namespace quorvex {

struct PlayerStateRemoveGearDataResponse {};

}  // namespace quorvex

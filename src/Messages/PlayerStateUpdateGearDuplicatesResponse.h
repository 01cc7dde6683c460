#pragma once

namespace quorvex {

struct PlayerStateUpdateGearDuplicatesResponse {};

}  // namespace quorvex

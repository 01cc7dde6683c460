#pragma once

namespace quorvex {

struct PlayerStateAddGearDataResponse {};

}  // namespace quorvex

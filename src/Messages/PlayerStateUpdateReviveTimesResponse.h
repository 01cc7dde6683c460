#pragma once

namespace quorvex {

struct PlayerStateUpdateReviveTimesResponse {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct PlayerStateUpdateWalletsResponse {};

}  // namespace quorvex

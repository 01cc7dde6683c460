#pragma once

namespace quorvex {

struct PlayerStateSetPlayerLevelResponse {};

}  // namespace quorvex

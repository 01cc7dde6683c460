#pragma once

namespace quorvex {

struct PlayerStateChangedMessage {};

}  // namespace quorvex

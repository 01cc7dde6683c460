#pragma once

namespace quorvex {

struct PlayerStateFlushRequest {};

}  // namespace quorvex

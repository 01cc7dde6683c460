#pragma once

namespace quorvex {

struct PlayerStateFlushResponse {};

}  // namespace quorvex

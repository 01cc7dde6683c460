#pragma once

namespace quorvex {

struct PlayerStateOverwriteResponse {};

}  // namespace quorvex

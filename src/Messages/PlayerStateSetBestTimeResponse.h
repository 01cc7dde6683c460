#pragma once

namespace quorvex {

struct PlayerStateSetBestTimeResponse {};

}  // namespace quorvex

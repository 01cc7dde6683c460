#pragma once

namespace quorvex {

struct GamePausedMessage {};

}  // namespace quorvex

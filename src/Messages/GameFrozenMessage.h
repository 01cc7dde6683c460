#pragma once

namespace quorvex {

struct GameFrozenMessage {};

}  // namespace quorvex

#pragma once

namespace quorvex {

struct GameUnfrozenMessage {};

}  // namespace quorvex

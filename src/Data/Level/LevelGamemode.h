/*
 * The ways a level can be played, with None as the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class LevelGamemode : int32_t {
    None = 0,
    Waves = 1,
    FetchObject = 2,
};

}  // namespace quorvex

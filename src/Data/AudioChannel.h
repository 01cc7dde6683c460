/*
 * Numbers the two audio channels, with Fx as the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AudioChannel : int32_t {
    Fx = 0,
    Music = 1,
};

}  // namespace quorvex

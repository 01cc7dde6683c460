/*
 * Tells the two directions of a screen transition apart: showing and hiding.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class TransitionAction : int32_t {
    Show = 0,
    Hide = 1,
};

}  // namespace quorvex

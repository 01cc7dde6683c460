/*
 * Tells whether a transition timer is to begin or stop.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class TransitionTimerAction : int32_t {
    Begin = 0,
    Stop = 1,
};

}  // namespace quorvex

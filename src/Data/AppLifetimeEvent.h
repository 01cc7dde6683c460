/*
 * Numbers application lifetime changes, with pausing and focus as separate pairs.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AppLifetimeEvent : int32_t {
    Paused = 0,
    Resumed = 1,
    GainedFocus = 2,
    LostFocus = 3,
    Quit = 4,
};

}  // namespace quorvex

/*
 * Names the available kinds of transition; zero-initialised values mean BlackScreen.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class TransitionType : int32_t {
    BlackScreen = 0,
    FtueFade = 1,
};

}  // namespace quorvex

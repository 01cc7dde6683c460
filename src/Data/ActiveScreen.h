/*
 * Numbers the five selectable screens; a value-initialised ActiveScreen is Store.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ActiveScreen : int32_t {
    Store = 0,
    Character = 1,
    Meta = 2,
    Trials = 3,
    Evolve = 4,
};

}  // namespace quorvex

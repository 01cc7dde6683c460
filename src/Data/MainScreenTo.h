#pragma once

#include <cstdint>

namespace quorvex {

// The hub page a page switch reaches.
enum class MainScreenTo : int32_t {
    ToStore = 0,
    ToCharacter = 1,
    ToMeta = 2,
    ToEvolve = 3,
    ToTrials = 4,
};

}  // namespace quorvex

#pragma once

#include <cstdint>

namespace quorvex {

// The hub page a page switch leaves.
enum class MainScreenFrom : int32_t {
    FromStore = 0,
    FromCharacter = 1,
    FromMeta = 2,
    FromEvolve = 3,
    FromTrials = 4,
};

}  // namespace quorvex

/*
 * Tells a logic update of the wallet from a visual one and a forced visual one.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class PlayerWalletUpdate : int32_t {
    Logic = 0,
    Visual = 1,
    ForcedVisual = 2,
};

}  // namespace quorvex

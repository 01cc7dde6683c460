#pragma once

#include <cstdint>

namespace quorvex {

// For the revive overlay; no service answers it: GameStateRevive shows its own screen.

struct ShowReviveScreenRequest {
    int32_t tokenBalance = 0;
    int32_t tokensRequired = 0;
    bool isAdReviveEnabled = false;
    bool isTokenReviveEnabled = false;
};

struct ShowReviveScreenResponse {
    bool didPlayerRevive = false;
};

}  // namespace quorvex

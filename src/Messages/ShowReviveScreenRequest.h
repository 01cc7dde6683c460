/*
 * Gives the revive screen the token balance and cost, and whether ad and token revives are
 * enabled.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct ShowReviveScreenRequest {
    int32_t tokenBalance = 0;
    int32_t tokensRequired = 0;
    bool isAdReviveEnabled = false;
    bool isTokenReviveEnabled = false;
};

}  // namespace quorvex

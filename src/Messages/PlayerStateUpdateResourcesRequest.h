/*
 * Carries coin and gem amounts alone; the wallets request covers more resources.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateUpdateResourcesRequest {
    int64_t coinAmount = 0;
    int64_t gemAmount = 0;
};

}  // namespace quorvex

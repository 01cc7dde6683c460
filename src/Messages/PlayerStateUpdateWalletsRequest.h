/*
 * Carries amounts for many wallets in one request, and an amount left unset is sent as zero.
 */
#pragma once

#include <cstdint>

#include "platform/compat/Decimal.h"

namespace quorvex {

struct PlayerStateUpdateWalletsRequest {
    int64_t coinAmount = 0;
    // A Decimal, so it can hold a fraction that the integer coinAmount cannot.
    platform::Decimal coinsInAllowance;
    int64_t energyAmount = 0;
    int64_t gemsAmount = 0;
    int64_t experienceAmount = 0;
    int64_t remnantAmount = 0;
    int64_t gearDuplicatesAmount = 0;
    int64_t reviveTokensAmount = 0;
    int64_t silverCrateKeysAmount = 0;
    int64_t goldCrateKeysAmount = 0;
    int64_t questTokensAmount = 0;
};

}  // namespace quorvex

/*
 * Reads resource balances, updates them through a small or a wide request, and raises lifetime
 * totals. The types share no fields by inheritance, so a new resource must be added to each type
 * that needs it.
 */
#pragma once

#include <cstdint>

#include "platform/compat/Decimal.h"

#include "Data/ResourceType.h"

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetResourcesRequest {};

struct PlayerStateGetResourcesResponse {
    int64_t coins = 0;
    int64_t energy = 0;
    int64_t gems = 0;
    int64_t experience = 0;
    int64_t remnant = 0;
    int64_t gearDuplicates = 0;
    int64_t silverCrateKeys = 0;
    int64_t goldCrateKeys = 0;
};

// Narrow form for coins and gems only; an amount left out is sent as 0.
struct PlayerStateUpdateResourcesRequest {
    int64_t coinAmount = 0;
    int64_t gemAmount = 0;
};

struct PlayerStateUpdateResourcesResponse {};

// Wider than the read reply, adding a decimal coin allowance, revive tokens and quest tokens.
struct PlayerStateUpdateWalletsRequest {
    int64_t coinAmount = 0;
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

struct PlayerStateUpdateWalletsResponse {};

struct PlayerStateIncrementLifetimeRequest {
    ResourceType resource{};
    // Signed, so the type itself doesn't rule out a decrease.
    int64_t delta = 0;
};

struct PlayerStateIncrementLifetimeResponse {};

}  // namespace quorvex

/*
 * Handles energy purchases, refills, the refill timer and the remaining uses of two refill
 * options. A can-add query returns those counts, and a separate request writes them back.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateCanAddEnergyRequest {
    bool usedAdOption = false;
    bool getOptionAvailableUses = false;
};

// Permission defaults to false and both counts to 0, so an unfilled reply allows nothing.
struct PlayerStateCanAddEnergyResponse {
    bool canPurchaseEnergy = false;
    int32_t firstOptionAvailableUses = 0;
    int32_t secondOptionAvailableUses = 0;
};

struct PlayerStateRefillEnergyRequest {
    int32_t energyAmount = 0;
    int32_t refillAmount = 0;
    int32_t maxEnergy = 0;
    // A 64-bit time with no unit in its type.
    int64_t lastRefillTime = 0;
};

struct PlayerStateRefillEnergyResponse {};

struct PlayerStateGetLastEnergyRefillRequest {};

struct PlayerStateGetLastEnergyRefillResponse {
    int64_t lastEnergyRefillTimeSpan = 0;
};

struct PlayerStateEnergyResetTimerRequest {};

struct PlayerStateEnergyResetTimerResponse {};

// Sets both counts together, so one left out is sent as 0.
struct PlayerStateSetEnergyOptionUsesRequest {
    int32_t firstOptionAvailableUses = 0;
    int32_t secondOptionAvailableUses = 0;
};

struct PlayerStateSetEnergyOptionUsesResponse {
    bool success = false;
};

}  // namespace quorvex

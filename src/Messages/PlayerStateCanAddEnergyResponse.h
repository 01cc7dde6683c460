/*
 * Reply that denies the purchase and reports zero uses until filled in.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateCanAddEnergyResponse {
    bool canPurchaseEnergy = false;
    int32_t firstOptionAvailableUses = 0;
    int32_t secondOptionAvailableUses = 0;
};

}  // namespace quorvex

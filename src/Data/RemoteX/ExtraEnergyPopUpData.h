#pragma once

#include <cstdint>

namespace quorvex {

// The extra-energy popup and the energy economy around it.
struct ExtraEnergyPopUpData {
    bool IsExtraEnergyEnabled = false;
    int32_t FirstPanelReward = 0;
    int32_t SecondPanelReward = 0;
    int32_t FirstPanelAvailableUses = 0;
    int32_t SecondPanelAvailableUses = 0;
    int32_t FirstPanelFirstTierCost = 0;
    int32_t PlayGameEnergyCost = 0;
    int32_t MinutesToRefillEnergy = 0;
    int32_t EnergyRefillAmount = 0;
};

}  // namespace quorvex

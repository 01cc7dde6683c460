#pragma once

#include <cstdint>
#include <vector>

#include "Data/Powerups/PowerupSlotData.h"

namespace quorvex {

// What the pause-screen filler uses of the pause screen; the screen implements it.
class IQuorvexPauseScreen {
public:
    virtual ~IQuorvexPauseScreen() = default;
    virtual void UpdateKillCounter(int32_t value) = 0;
    virtual void UpdateCoinCounter(int32_t value) = 0;
    virtual void UpdateLifeCounter(int32_t value) = 0;
    virtual void ClearPowerupSlots() = 0;
    // Held actives, passives and available or taken evolutions; the screen picks what it shows.
    virtual void UpdatePowerupSlots(const std::vector<PowerupSlotData>& powerupSlotDataList) = 0;
};

// Fills the pause screen with the run's counters and the power-ups held.
class IQuorvexPauseSystem {
public:
    virtual ~IQuorvexPauseSystem() = default;
    virtual void Inject(IQuorvexPauseScreen& screen) = 0;
};

}  // namespace quorvex

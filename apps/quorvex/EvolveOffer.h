#pragma once

#include <cstdint>
#include <string>

#include "Data/ResourceType.h"
#include "Game/Evolve/EvolveSystem.h"

namespace quorvex {

// The hub line's words for an evolve skill on offer, "BigSkill_0 (10 remnants)": its name and its
// price in the currency the evolve system takes for the skill's track.
inline std::string EvolveOffer(int32_t index, bool small, int32_t price) {
    const ResourceType currency = EvolveSystem::CurrencyOf(small);
    const std::string unit = currency == ResourceType::Coins    ? "coins"
                             : currency == ResourceType::Remnant ? "remnants"
                             : currency == ResourceType::Gems    ? "gems"
                                                                 : ToString(currency);
    return (small ? "SmallSkill_" : "BigSkill_") + std::to_string(index) + " (" + std::to_string(price) + " " + unit + ")";
}

}  // namespace quorvex

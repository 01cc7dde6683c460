#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// One owned gear item of the profile.
// The members are declared in the order the profile image stores them, which its reader relies on.
struct PlayerStateGearData {
    // Tells two copies of the same gear apart; the equipped-slot fields of the profile hold it.
    std::string id;
    std::string gearAssetId;
    std::string gearRarity;
    std::string gearType;
    std::string gearElementType;
    int32_t gearLevel = 0;
    bool newlyAdded = false;
    int32_t gearTier = 0;

    bool operator==(const PlayerStateGearData&) const = default;
};

}  // namespace quorvex

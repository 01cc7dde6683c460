#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Data/PlayerRecords/PlayerStateGearData.h"

namespace quorvex {

inline void HashCombine(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

// Every field takes part, as in the record's equality: a gear whose level or tier changed is
// another key.
struct PlayerStateGearDataHash {
    size_t operator()(const PlayerStateGearData& gear) const {
        size_t seed = std::hash<std::string>{}(gear.id);
        HashCombine(seed, std::hash<std::string>{}(gear.gearAssetId));
        HashCombine(seed, std::hash<std::string>{}(gear.gearRarity));
        HashCombine(seed, std::hash<std::string>{}(gear.gearType));
        HashCombine(seed, std::hash<std::string>{}(gear.gearElementType));
        HashCombine(seed, std::hash<int32_t>{}(gear.gearLevel));
        HashCombine(seed, std::hash<bool>{}(gear.newlyAdded));
        HashCombine(seed, std::hash<int32_t>{}(gear.gearTier));
        return seed;
    }
};

}  // namespace quorvex

#include "Data/Gear/GearRarityType.h"

namespace quorvex {

std::string ToString(GearRarityType value) {
    switch (value) {
        case GearRarityType::Common: return "Common";
        case GearRarityType::Uncommon: return "Uncommon";
        case GearRarityType::Rare: return "Rare";
        case GearRarityType::Epic: return "Epic";
        case GearRarityType::Legendary: return "Legendary";
        case GearRarityType::Mythical: return "Mythical";
    }
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace quorvex

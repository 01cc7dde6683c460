#include "Data/ResourceType.h"

namespace quorvex {

std::string ToString(ResourceType type) {
    switch (type) {
        case ResourceType::Coins: return "Coins";
        case ResourceType::Gems: return "Gems";
        case ResourceType::Energy: return "Energy";
        case ResourceType::Experience: return "Experience";
        case ResourceType::Remnant: return "Remnant";
        case ResourceType::Gear: return "Gear";
        case ResourceType::GearDuplicates: return "GearDuplicates";
        case ResourceType::ReviveTokens: return "ReviveTokens";
        case ResourceType::SilverKeycard: return "SilverKeycard";
        case ResourceType::GoldenKeycard: return "GoldenKeycard";
        case ResourceType::QuestToken: return "QuestToken";
        case ResourceType::Dynamic: return "Dynamic";
        case ResourceType::Trigger: return "Trigger";
    }
    return std::to_string(static_cast<unsigned>(type));
}

}  // namespace quorvex

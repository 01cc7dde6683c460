#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The reward of one opened daily case, kept for display.
// The members are declared in the order the profile image stores them, which its reader relies on.
struct SavedDailyCaseRewardData {
    std::string resourceType;
    int32_t amount = 0;
    // The gear fields are empty for rewards that are not gear.
    std::string rarity;
    std::string assetId;
    std::string elementType;
    std::string gearType;

    bool operator==(const SavedDailyCaseRewardData&) const = default;
};

}  // namespace quorvex

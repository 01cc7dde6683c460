#pragma once

#include <string>
#include <vector>

namespace quorvex {

// One gear definition of the data tables, keyed by its general id.
struct GearData {
    std::string generalId;
    // The slot name.
    std::string gearType;
    // One localisation key per rarity.
    std::vector<std::string> titleKeys;
    // One localisation key per element, for mythical wear.
    std::vector<std::string> mythicalTitleKeys;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "Data/Evolve/BaseEvolveData.h"
#include "Data/Powerups/PowerupId.h"

namespace quorvex {

// A coin-bought skill that raises one power-up's stat.
struct SmallSkillsData : BaseEvolveData {
    // Shown as the tooltip's type.
    std::string shortPowerupName;
    std::string titleLocXKey;
    // In content the power-up's number.
    PowerupId powerupId{};
    int32_t addedValue = 0;

    static void DescribeFields(platform::Fields<SmallSkillsData>& fields);
};

}  // namespace quorvex

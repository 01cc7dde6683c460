#pragma once

#include <string>

#include "Data/Evolve/BaseEvolveData.h"

namespace quorvex {

// A remnant-bought skill; the level counts how many are owned.
struct BigSkillsData : BaseEvolveData {
    std::string headerLocXKey;

    static void DescribeFields(platform::Fields<BigSkillsData>& fields);
};

}  // namespace quorvex

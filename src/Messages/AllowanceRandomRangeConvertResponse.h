/*
 * Gives each bound as a number for calculation and as text for display.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct AllowanceRandomRangeConvertResponse {
    int64_t minAllowance = 0;
    int64_t maxAllowance = 0;
    std::string minAllowanceFormatted;
    std::string maxAllowanceFormatted;
    std::string range;
};

}  // namespace quorvex

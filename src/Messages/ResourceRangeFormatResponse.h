/*
 * Returns the finished text for a requested amount range as one string.
 */
#pragma once

#include <string>

namespace quorvex {

struct ResourceRangeFormatResponse {
    std::string formattedAmount;
};

}  // namespace quorvex

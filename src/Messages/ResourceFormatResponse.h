/*
 * Returns the finished text alone, without the amount or type it came from.
 */
#pragma once

#include <string>

namespace quorvex {

struct ResourceFormatResponse {
    std::string formattedAmount;
};

}  // namespace quorvex

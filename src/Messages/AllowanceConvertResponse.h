/*
 * Returns an amount both rounded and unrounded, each a whole number.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct AllowanceConvertResponse {
    int64_t amount = 0;
    int64_t amountBeforeRounding = 0;
};

}  // namespace quorvex

/*
 * Returns the amount as a decimal, whereas the request takes a whole number.
 */
#pragma once

#include "platform/compat/Decimal.h"

namespace quorvex {

struct RevertToAllowanceResponse {
    platform::Decimal amount;
};

}  // namespace quorvex

/*
 * Returns a price as a decimal with its currency code and as localized text.
 */
#pragma once

#include <string>

#include "platform/compat/Decimal.h"

namespace quorvex {

struct StorePriceResponse {
    platform::Decimal localAmount;
    std::string currencyCode;
    std::string localizedPriceString;
};

}  // namespace quorvex

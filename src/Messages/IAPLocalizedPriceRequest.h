/*
 * Carries the sku string that a localized price is wanted for.
 */
#pragma once

#include <string>

namespace quorvex {

struct IAPLocalizedPriceRequest {
    std::string sku;
};

}  // namespace quorvex

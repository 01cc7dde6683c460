/*
 * Asks for the store price of the product with this sku.
 */
#pragma once

#include <string>

namespace quorvex {

struct StorePriceRequest {
    std::string sku;
};

}  // namespace quorvex

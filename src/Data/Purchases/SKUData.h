#pragma once

#include <string>

namespace quorvex {

// One store product of the SKU table.
struct SKUData {
    std::string Sku;
    std::string AppleSKU;
    std::string GoogleSKU;
    float UsdPrice = 0;
};

}  // namespace quorvex

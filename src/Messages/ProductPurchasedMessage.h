#pragma once

#include <string>

namespace quorvex {

// Published by the store system after each completed store purchase.
struct ProductPurchasedMessage {
    std::string sku;
};

}  // namespace quorvex

/*
 * Carries the sku string that identifies the item being asked about.
 */
#pragma once

#include <string>

namespace quorvex {

struct IAPHasItemRequest {
    std::string sku;
};

}  // namespace quorvex

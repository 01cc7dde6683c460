/*
 * Defines the two outcomes of a purchase, with Success as the zero value.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class PurchaseStatusCode : int32_t {
    Success = 0,
    // 1 to 6 name no status.
    Failed = 7,
};

std::string ToString(PurchaseStatusCode code);

}  // namespace quorvex

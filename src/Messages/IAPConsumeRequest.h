#pragma once

#include <string>

namespace quorvex {

// Answered by PurchaseService.
struct IAPConsumeRequest {
    std::string SKU;
    std::string TransactionId;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// One change of one wallet.
struct TransactionDetails {
    // Negative for a spend, positive for a gain.
    int64_t amount = 0;
    int64_t amountBeforeRounding = 0;
    // Milliseconds since the Unix epoch.
    int64_t transactionTime = 0;
    // Reported in analytics, such as "energy out source".
    std::string transactionSource;
    float discountPercent = 0;
    AnyMap extraData;
};

}  // namespace quorvex

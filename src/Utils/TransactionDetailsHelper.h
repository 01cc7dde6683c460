#pragma once

#include <cstdint>
#include <string>

#include "Data/AnyMap.h"
#include "Data/TransactionDetails.h"

namespace quorvex {

// Wallet change records, stamped with the local wall-clock time counted as if it were UTC.
class TransactionDetailsHelper {
public:
    static TransactionDetails Spend(int64_t amount, int64_t amountBeforeRounding, std::string source);
    static TransactionDetails SpendWithDiscount(int64_t amount, int64_t amountBeforeRounding, float discountPercent,
                                                std::string source);
    static TransactionDetails Gain(int64_t amount, int64_t amountBeforeRounding, std::string source, AnyMap extraData);
};

}  // namespace quorvex

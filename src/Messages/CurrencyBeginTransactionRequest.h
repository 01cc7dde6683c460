#pragma once

#include <string>

#include "Data/ResourceType.h"
#include "Data/TransactionDetails.h"

namespace quorvex {

// Answered by PlayerInventorySystem.
struct CurrencyBeginTransactionRequest {
    ResourceType wallet{};
    std::string identifier;
    TransactionDetails details;
    bool deferred = false;
};

}  // namespace quorvex

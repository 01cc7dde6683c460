#pragma once

#include <string>

#include "src/Data/ResourceType.h"
#include "src/Data/TransactionDetails.h"

namespace quorvex {

// Answered by PlayerInventorySystem.
struct CurrencyBeginTransactionRequest {
    ResourceType wallet{};
    std::string identifier;
    TransactionDetails details;
    bool deferred = false;
};

}  // namespace quorvex

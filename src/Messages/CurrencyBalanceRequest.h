#pragma once

#include <string>

#include "src/Data/ResourceType.h"

namespace quorvex {

// Answered by PlayerInventorySystem.
struct CurrencyBalanceRequest {
    ResourceType wallet{};
    std::string identifier;
};

}  // namespace quorvex

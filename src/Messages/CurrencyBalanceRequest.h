#pragma once

#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

// Answered by PlayerInventorySystem.
struct CurrencyBalanceRequest {
    ResourceType wallet{};
    std::string identifier;
};

}  // namespace quorvex

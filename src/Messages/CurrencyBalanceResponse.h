#pragma once

#include <cstdint>

#include "Data/ResourceType.h"

namespace quorvex {

struct CurrencyBalanceResponse {
    ResourceType wallet{};
    int64_t balance = 0;
    int64_t visibleBalance = 0;
};

}  // namespace quorvex

/*
 * Bundles the details of a wallet to add with a callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

struct AddPlayerWalletRequest {
    ResourceType type{};
    std::string identifier;
    int64_t initialAmount = 0;
    int64_t maxAmount = 0;
    // Empty by default; calling an empty std::function throws, so test it first.
    std::function<void(int64_t)> OnOverflow;
};

}  // namespace quorvex

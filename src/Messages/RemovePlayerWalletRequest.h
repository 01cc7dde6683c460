/*
 * Picks the wallet to remove by resource type and identifier together.
 */
#pragma once

#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

struct RemovePlayerWalletRequest {
    ResourceType type{};
    std::string identifier;
};

}  // namespace quorvex

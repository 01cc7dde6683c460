#pragma once

#include <string>

#include "src/Data/ResourceType.h"

namespace quorvex {

struct RemovePlayerWalletRequest {
    ResourceType type{};
    std::string identifier;
};

}  // namespace quorvex

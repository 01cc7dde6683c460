#pragma once

#include <string>

#include "src/Data/ResourceType.h"

namespace quorvex {

struct PlayerWalletAddedMessage {
    ResourceType walletType{};
    std::string identifierId;
};

}  // namespace quorvex

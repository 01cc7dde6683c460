/*
 * Announces an added wallet by resource type and identifier, the same pair a removal request uses.
 */
#pragma once

#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

struct PlayerWalletAddedMessage {
    ResourceType walletType{};
    std::string identifierId;
};

}  // namespace quorvex

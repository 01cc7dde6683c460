#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/AnyMap.h"
#include "Data/Player/PlayerWalletUpdate.h"
#include "Data/ResourceType.h"

namespace quorvex {

struct CurrencyChangedMessage {
    ResourceType wallet{};
    std::string walletId;
    PlayerWalletUpdate updatePhase{};
    int64_t delta = 0;
    int64_t deltaBeforeRounding = 0;
    int64_t finalBalance = 0;
    int64_t visibleBalance = 0;
    float discountPercent = 0;
    std::string source;
    std::vector<AnyMap> forcedWalletUpdateData;
    AnyMap extraData;
};

}  // namespace quorvex

/*
 * Defines wallets by resource type and identifier: adding and removing them, reading balances and
 * starting transactions. A transaction reply holds an approval flag and a completion handle, while
 * balance changes are announced by message.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/AnyMap.h"
#include "Data/PlayerRecords/PlayerWalletUpdate.h"
#include "Data/ResourceType.h"
#include "Data/TransactionDetails.h"

namespace quorvex {

// Answered and published by PlayerInventorySystem; its wallets publish CurrencyChangedMessage.

struct CurrencyBalanceRequest {
    ResourceType wallet{};
    std::string identifier;
};

struct CurrencyBalanceResponse {
    ResourceType wallet{};
    int64_t balance = 0;
    // Kept apart from balance because the two can differ.
    int64_t visibleBalance = 0;
};

struct CurrencyBeginTransactionRequest {
    ResourceType wallet{};
    std::string identifier;
    TransactionDetails details;
    bool deferred = false;
};

struct CurrencyBeginTransactionResponse {
    bool approved = false;
    // Null by default, so check it before use.
    std::shared_ptr<ICompleteHandle> handle;
};

struct AddPlayerWalletRequest {
    ResourceType type{};
    std::string identifier;
    int64_t initialAmount = 0;
    int64_t maxAmount = 0;
    // Optional; calling an empty std::function throws std::bad_function_call, so test it first.
    std::function<void(int64_t)> OnOverflow;
};

struct AddPlayerWalletResponse {};

struct RemovePlayerWalletRequest {
    ResourceType type{};
    std::string identifier;
};

struct RemovePlayerWalletResponse {
    bool success = false;
};

// Carries both the change and the resulting balances, so listeners can update without another
// query.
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

struct PlayerWalletAddedMessage {
    ResourceType walletType{};
    std::string identifierId;
};

struct PlayerStateResourcesUpdatedMessage {};

}  // namespace quorvex

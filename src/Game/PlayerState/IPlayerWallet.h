#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/PlayerRecords/PlayerWalletUpdate.h"
#include "Data/ResourceType.h"
#include "Data/TransactionDetails.h"

namespace quorvex {

// The amount of one resource: a total that changes when a transaction begins and a visible amount
// that follows when it completes.
class IPlayerWallet {
public:
    using UpdatedHandler = std::function<void(int64_t visibleAmount, int64_t totalAmount, PlayerWalletUpdate phase)>;
    using OverflowHandler = std::function<void(int64_t excess)>;

    virtual ~IPlayerWallet() = default;

    virtual int32_t GetInstancesCount() const = 0;
    virtual void SetInstancesCount(int32_t count) = 0;
    virtual const UpdatedHandler& GetOnUpdated() const = 0;
    virtual void SetOnUpdated(UpdatedHandler handler) = 0;
    virtual const OverflowHandler& GetOnOverflow() const = 0;
    virtual void SetOnOverflow(OverflowHandler handler) = 0;
    // Empty for the ordinary wallets; the rarity name for gear-duplicate wallets.
    virtual const std::string& Identifier() const = 0;
    virtual ResourceType WalletType() const = 0;
    virtual int64_t GetVisibleAmount() const = 0;
    virtual int64_t GetTotalAmount() const = 0;
    virtual bool HasAmount(int64_t amount) const = 0;
    virtual void PerformTransactionImmediate(TransactionDetails details) = 0;
    virtual std::shared_ptr<ICompleteHandle> BeginTransaction(TransactionDetails details) = 0;
    virtual void EndTransaction(uint32_t transactionId) = 0;
};

}  // namespace quorvex

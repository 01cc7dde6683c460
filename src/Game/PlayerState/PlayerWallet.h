/*
 * Declares a wallet whose balance changes in two steps, with handles that let the holder decide
 * when the second step, the visible one, takes place. The wallet owns its pending handles, while
 * they refer back to it weakly, so neither keeps the other alive in a cycle.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/messaging/IPublisher.h"

#include "Game/PlayerState/IPlayerWallet.h"
#include "Messages/PlayerState/Wallet.h"

namespace quorvex {

class PlayerWallet final : public IPlayerWallet, public std::enable_shared_from_this<PlayerWallet> {
public:
    class TransactionHandle final : public ICompleteHandle {
    public:
        TransactionHandle(std::weak_ptr<PlayerWallet> wallet, uint32_t transactionId)
            : TransactionId(transactionId), _wallet(std::move(wallet)) {}
        void Complete() override;
        // Called by EndTransaction, so that ending by id also disarms the handle.
        void Reset() { _wallet.reset(); }

        // Key of this transaction in the wallet's pending map.
        const uint32_t TransactionId;

    private:
        // Empty if the wallet was not owned by a shared_ptr when the transaction began; Complete
        // then has no effect.
        std::weak_ptr<PlayerWallet> _wallet;
    };

    // Create through std::make_shared: handles refer back to the wallet.
    PlayerWallet(int64_t initialAmount, ResourceType walletType,
                 std::shared_ptr<platform::IPublisher<CurrencyChangedMessage>> updatePublisher, std::string identifier,
                 OverflowHandler onOverflow, int64_t maxAmount);

    int32_t GetInstancesCount() const override { return _instancesCount; }
    void SetInstancesCount(int32_t count) override { _instancesCount = count; }
    const UpdatedHandler& GetOnUpdated() const override { return _onUpdated; }
    void SetOnUpdated(UpdatedHandler handler) override { _onUpdated = std::move(handler); }
    const OverflowHandler& GetOnOverflow() const override { return _onOverflow; }
    void SetOnOverflow(OverflowHandler handler) override { _onOverflow = std::move(handler); }
    const std::string& Identifier() const override { return _identifier; }
    ResourceType WalletType() const override { return _walletType; }
    int64_t GetVisibleAmount() const override { return _visibleAmount; }
    int64_t GetTotalAmount() const override { return _storedAmount; }
    int64_t GetMaxAmount() const { return _maxAmount; }
    // Compares with the stored amount, so gains count and spends are deducted even while they are
    // still pending.
    bool HasAmount(int64_t amount) const override { return _storedAmount >= amount; }
    void PerformTransactionImmediate(TransactionDetails details) override;
    std::shared_ptr<ICompleteHandle> BeginTransaction(TransactionDetails details) override;
    void EndTransaction(uint32_t transactionId) override;

private:
    std::string LogPrefix() const;
    void ForceCompleteAllPendingTransactions();

    ResourceType _walletType;
    std::string _identifier;
    int32_t _instancesCount = 1;
    UpdatedHandler _onUpdated;
    OverflowHandler _onOverflow;
    // Upper limit for the stored amount after a transaction; it has no setter and there is no
    // matching lower limit.
    int64_t _maxAmount;
    int64_t _storedAmount;
    int64_t _visibleAmount;
    uint32_t _nextTransactionId = 0;
    // Transactions begun but not ended. Each amount is the delta left after capping, which
    // EndTransaction adds to the visible amount.
    std::map<uint32_t, std::pair<std::shared_ptr<TransactionHandle>, TransactionDetails>> _pendingTransactions;
    // May be null; updates then reach only the handler.
    std::shared_ptr<platform::IPublisher<CurrencyChangedMessage>> _updatePublisher;
};

}  // namespace quorvex

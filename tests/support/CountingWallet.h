/*
 * Applies transactions to a plain running total and keeps them in order for a test to inspect.
 * Beginning a transaction goes through the immediate path, so both kinds change the amount and the
 * record alike, and ending one does nothing more.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Presentation/ICompleteHandle.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "support/CountingHandle.h"

namespace fakes {

// A wallet that only counts: its amount follows every transaction at once, and each transaction
// is kept. A begun transaction hands back no handle, or, when givesHandles, one whose completions
// are counted in `completed`.
class CountingWallet final : public quorvex::IPlayerWallet {
public:
    explicit CountingWallet(quorvex::ResourceType type, std::string identifier = {}, int64_t amount = 0)
        : type(type), identifier(std::move(identifier)), amount(amount) {}

    quorvex::ResourceType type;
    std::string identifier;
    int64_t amount;
    std::vector<quorvex::TransactionDetails> transactions;
    bool givesHandles = false;
    // Handles given out hold a pointer to this count, so the wallet must outlive them and stay in
    // place.
    int completed = 0;

    int32_t GetInstancesCount() const override { return 0; }
    void SetInstancesCount(int32_t) override {}
    const UpdatedHandler& GetOnUpdated() const override { return _updated; }
    void SetOnUpdated(UpdatedHandler) override {}
    const OverflowHandler& GetOnOverflow() const override { return _overflow; }
    void SetOnOverflow(OverflowHandler) override {}
    const std::string& Identifier() const override { return identifier; }
    quorvex::ResourceType WalletType() const override { return type; }
    int64_t GetVisibleAmount() const override { return amount; }
    int64_t GetTotalAmount() const override { return amount; }
    bool HasAmount(int64_t wanted) const override { return amount >= wanted; }
    // No balance check is made: 5 with a transaction of -8 becomes -3. The amount is read before
    // the details are moved into the record.
    void PerformTransactionImmediate(quorvex::TransactionDetails details) override {
        amount += details.amount;
        transactions.push_back(std::move(details));
    }
    std::shared_ptr<quorvex::ICompleteHandle> BeginTransaction(quorvex::TransactionDetails details) override {
        PerformTransactionImmediate(std::move(details));
        if (!givesHandles) return nullptr;
        return CountingHandle::Into(completed);
    }
    void EndTransaction(uint32_t) override {}

private:
    // Never assigned, since the setters discard their argument; they exist so the getters have
    // something to return a reference to.
    UpdatedHandler _updated;
    OverflowHandler _overflow;
};

}  // namespace fakes

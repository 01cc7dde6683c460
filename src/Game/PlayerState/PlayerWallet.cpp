/*
 * Keeps a currency balance as two figures: the stored amount, which changes as soon as a
 * transaction begins, and the visible amount, which catches up when that transaction ends.
 * BeginTransaction caps and applies the change, files it as pending and returns a handle;
 * completing the handle leads to EndTransaction, which moves the visible amount by the recorded
 * delta. Unless a sum saturates, stored equals visible plus the sum of the pending amounts.
 * Updates go to the publisher first, then to the update handler. A negative visible amount makes
 * the wallet settle everything still pending at once.
 */
#include "Game/PlayerState/PlayerWallet.h"

#include <limits>

#include "platform/compat/DateTime.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Addition overflows upwards only with a positive b, so the sign of b picks the end: INT64_MAX + 1
// stays INT64_MAX, INT64_MIN + (-1) stays INT64_MIN.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The sign test is the reverse of SaturatingAdd's, since taking away a negative raises the result:
// 0 - INT64_MIN gives INT64_MAX.
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

// Does nothing once the link is cut or the wallet is gone. EndTransaction drops the wallet's own
// reference to this handle, so the caller's reference must keep it alive for the reset that
// follows.
void PlayerWallet::TransactionHandle::Complete() {
    if (auto wallet = _wallet.lock()) wallet->EndTransaction(TransactionId);
    _wallet.reset();
}

// Both amounts start equal because nothing is pending. The initial amount is taken as given; the
// cap is first applied by BeginTransaction.
PlayerWallet::PlayerWallet(int64_t initialAmount, ResourceType walletType,
                           std::shared_ptr<platform::IPublisher<CurrencyChangedMessage>> updatePublisher,
                           std::string identifier, OverflowHandler onOverflow, int64_t maxAmount)
    : _walletType(walletType),
      _identifier(std::move(identifier)),
      _onOverflow(std::move(onOverflow)),
      _maxAmount(maxAmount),
      _storedAmount(initialAmount),
      _visibleAmount(initialAmount),
      _updatePublisher(std::move(updatePublisher)) {}

std::string PlayerWallet::LogPrefix() const { return "[PlayerWallet/" + ToString(_walletType) + "/" + _identifier + "] "; }

// Does not test for sufficient funds, so a spend larger than the balance leaves the stored amount
// negative.
std::shared_ptr<ICompleteHandle> PlayerWallet::BeginTransaction(TransactionDetails details) {
    const auto id = _nextTransactionId++;
    auto handle = std::make_shared<TransactionHandle>(weak_from_this(), id);
    GameLogger::LogInformation(LogPrefix() + "Begin Transaction (amt: " + std::to_string(details.amount) +
                               ", id: " + std::to_string(id) + ")");
    // A sum past the 64-bit range saturates and so counts as passing the cap.
    int64_t newTotal = 0;
    const bool overflowed = __builtin_add_overflow(_storedAmount, details.amount, &newTotal);
    if (overflowed) newTotal = details.amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // The second test matters when the cap is INT64_MAX: a saturated total equals the cap and
    // would not compare as greater.
    const bool passesCap = newTotal > _maxAmount || (overflowed && details.amount > 0);
    // Reports the part that does not fit, before the balance changes. With 90 stored, a cap of 100
    // and an amount of 20, the excess is 10. In the overflow branch, a cap of INT64_MAX, a balance
    // 5 below it and an amount of 20 give 20 + (-5) = 15.
    if (passesCap && _onOverflow)
        _onOverflow(overflowed ? SaturatingAdd(details.amount, SaturatingSub(_storedAmount, _maxAmount))
                               : newTotal - _maxAmount);
    const auto oldTotal = _storedAmount;
    _storedAmount = passesCap ? _maxAmount : newTotal;
    // Records what was really applied, not what was asked: in the 90 + 20 case the delta is 10, so
    // the visible amount later lands on 100 and not 110.
    details.amount = SaturatingSub(_storedAmount, oldTotal);
    _pendingTransactions.emplace(id, std::make_pair(handle, details));
    if (_updatePublisher)
        _updatePublisher->Publish(CurrencyChangedMessage{.wallet = _walletType,
                                                         .walletId = _identifier,
                                                         .updatePhase = PlayerWalletUpdate::Logic,
                                                         .delta = details.amount,
                                                         .deltaBeforeRounding = details.amountBeforeRounding,
                                                         .finalBalance = _storedAmount,
                                                         .visibleBalance = _visibleAmount,
                                                         .discountPercent = details.discountPercent,
                                                         .source = details.transactionSource,
                                                         .forcedWalletUpdateData = {},
                                                         .extraData = details.extraData});
    if (_onUpdated) _onUpdated(_visibleAmount, _storedAmount, PlayerWalletUpdate::Logic);
    return handle;
}

void PlayerWallet::EndTransaction(uint32_t transactionId) {
    const auto found = _pendingTransactions.find(transactionId);
    if (found == _pendingTransactions.end()) {
        GameLogger::LogWarning(LogPrefix() + "Trying to end transaction with invalid id!)");
        return;
    }
    // Moved out of the map first, because the details are still needed after the entry is erased.
    auto [handle, details] = std::move(found->second);
    _visibleAmount = SaturatingAdd(_visibleAmount, details.amount);
    // Cuts the handle's link, so a later Complete does nothing instead of asking for an erased id.
    handle->Reset();
    _pendingTransactions.erase(found);
    GameLogger::LogInformation(LogPrefix() + "End Transaction (amt: " + std::to_string(details.amount) +
                               ", id: " + std::to_string(transactionId) + ")");
    if (_updatePublisher) {
        CurrencyChangedMessage message;
        message.wallet = _walletType;
        message.walletId = _identifier;
        message.updatePhase = PlayerWalletUpdate::Visual;
        message.delta = details.amount;
        message.deltaBeforeRounding = details.amountBeforeRounding;
        message.finalBalance = _storedAmount;
        message.visibleBalance = _visibleAmount;
        message.discountPercent = details.discountPercent;
        message.source = details.transactionSource;
        _updatePublisher->Publish(message);
    }
    if (_onUpdated) _onUpdated(_visibleAmount, _storedAmount, PlayerWalletUpdate::Visual);
    // Happens when a spend ends before an earlier gain: from 50, begin +100, then begin and end
    // -120. Visible drops to -70 while stored is 30, and forcing sets visible to 30.
    if (_visibleAmount < 0) ForceCompleteAllPendingTransactions();
}

void PlayerWallet::ForceCompleteAllPendingTransactions() {
    _visibleAmount = _storedAmount;
    std::string forced;
    const auto now = platform::DateTime::Now();
    for (const auto& [id, entry] : _pendingTransactions) {
        const auto& details = entry.second;
        const auto began = platform::DateTime::FromUnixMilliseconds(details.transactionTime);
        const auto seconds = ((now.Ticks() - began.Ticks()) / 10'000'000) % 60;
        forced += "transactionSource: " + details.transactionSource + " | delta_time_in_seconds: " +
                  std::to_string(seconds) + " | amount: " + std::to_string(details.amount) + "\n";
    }
    // The entries' deltas are already contained in the stored amount copied above, so they must
    // not be applied again. Handles still held elsewhere keep their link; completing one finds no
    // id, logs a warning and changes no amount.
    _pendingTransactions.clear();
    if (_updatePublisher) {
        CurrencyChangedMessage message;
        message.wallet = _walletType;
        message.walletId = _identifier;
        message.updatePhase = PlayerWalletUpdate::ForcedVisual;
        message.finalBalance = _storedAmount;
        message.visibleBalance = _visibleAmount;
        _updatePublisher->Publish(message);
    }
    if (_onUpdated) _onUpdated(_visibleAmount, _storedAmount, PlayerWalletUpdate::ForcedVisual);
    GameLogger::LogInformation("[PlayerWallet/" + ToString(_walletType) + "/" + _identifier +
                               "] Force Visual Transaction (forcedWalletUpdateData: " + forced + ")");
}

// Runs both phases back to back, so listeners get a Logic update and then a Visual one.
void PlayerWallet::PerformTransactionImmediate(TransactionDetails details) {
    auto handle = BeginTransaction(std::move(details));
    EndTransaction(static_cast<TransactionHandle&>(*handle).TransactionId);
}

}  // namespace quorvex

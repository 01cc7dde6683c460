/*
 * Tests how PlayerWallet splits a transaction into a logic step, which moves the total at once,
 * and a visual step, which moves the visible amount when the handle completes. The Wallet helper
 * records what comes out: broker messages, overflow reports and update phases. The cases cover
 * clamping at the cap and at the 64-bit limit, completions out of order, forced resynchronisation
 * when the visible amount turns negative, and transaction ids that are no longer known.
 */
#include "Game/PlayerState/PlayerWallet.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/messaging/Broker.h"

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

namespace quorvex::tests::PlayerWalletTest {

namespace {

constexpr int64_t INT64_MAXIMUM = std::numeric_limits<int64_t>::max();

// The discount is a fixed non-zero value, so a test can see it arrive unchanged in the published
// message.
TransactionDetails Amount(int64_t amount, const char* source = "test") {
    TransactionDetails details;
    details.amount = amount;
    details.amountBeforeRounding = amount;
    details.transactionSource = source;
    details.discountPercent = 0.25f;
    return details;
}

// The callbacks capture this, so a Wallet must stay where it was constructed and not be copied or
// moved. The recording vectors are declared before the subscription and the wallet, and therefore
// outlive both on destruction.
struct Wallet {
    std::shared_ptr<platform::Broker<CurrencyChangedMessage>> broker =
        std::make_shared<platform::Broker<CurrencyChangedMessage>>();
    std::vector<CurrencyChangedMessage> messages;
    std::vector<int64_t> overflows;
    std::vector<PlayerWalletUpdate> updates;
    platform::Subscription subscription =
        broker->Subscribe([this](const CurrencyChangedMessage& m) { messages.push_back(m); });
    std::shared_ptr<PlayerWallet> wallet;

    Wallet(int64_t initial, int64_t max, ResourceType type = ResourceType::Energy) {
        wallet = std::make_shared<PlayerWallet>(initial, type, broker, "", [this](int64_t e) { overflows.push_back(e); },
                                                max);
        wallet->SetOnUpdated([this](int64_t, int64_t, PlayerWalletUpdate phase) { updates.push_back(phase); });
    }
};

}  // namespace

TEST(PlayerWallet, CapClampsTheEffectiveAmountAndReportsTheExcess) {
    struct Case {
        const char* name;
        int64_t initial, max, amount;
        int64_t total, delta;
        std::vector<int64_t> overflows;
    };
    // The delta is what the balance really moved, and the overflow is the amount less that delta.
    // For the first case 9990 + 50 is cut to 10000, so the delta is 10 and 40 is reported.
    const Case cases[] = {
        {"energy past its cap", 9990, 10000, 50, 10000, 10, {40}},
        {"exactly on the cap", 9950, 10000, 50, 10000, 50, {}},
        {"spend below zero is not refused", 50, 10000, -80, -30, -80, {}},
        {"sum past 64 bits saturates and passes the cap", INT64_MAXIMUM - 5, INT64_MAXIMUM, 10, INT64_MAXIMUM, 5, {5}},
        {"sum past 64 bits with a lower cap", INT64_MAXIMUM - 5, 100, INT64_MAXIMUM, 100, 100 - (INT64_MAXIMUM - 5),
         {INT64_MAXIMUM}},
    };
    // In the last case the balance starts above its cap, so a gain gives a negative delta. Its
    // excess would itself exceed 64 bits and is reported as the maximum.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet w(c.initial, c.max);
        w.wallet->PerformTransactionImmediate(Amount(c.amount));
        EXPECT_EQ(w.wallet->GetTotalAmount(), c.total);
        EXPECT_EQ(w.overflows, c.overflows);
        // A lower bound, because further messages may follow the Logic and Visual pair, such as a
        // ForcedVisual one for a negative visible amount.
        ASSERT_GE(w.messages.size(), 2u);
        EXPECT_EQ(w.messages[0].updatePhase, PlayerWalletUpdate::Logic);
        EXPECT_EQ(w.messages[0].delta, c.delta);
        EXPECT_EQ(w.messages[1].updatePhase, PlayerWalletUpdate::Visual);
        EXPECT_EQ(w.messages[1].delta, c.delta);
    }
}

TEST(PlayerWallet, BeginMovesTheTotalAndCompleteTheVisibleAmount) {
    Wallet w(50, INT64_MAXIMUM, ResourceType::Coins);
    auto handle = w.wallet->BeginTransaction(Amount(100, "chest"));
    EXPECT_EQ(w.wallet->GetTotalAmount(), 150);
    EXPECT_EQ(w.wallet->GetVisibleAmount(), 50);
    // HasAmount goes by the total, which already includes the pending 100, and accepts an exact
    // match.
    EXPECT_TRUE(w.wallet->HasAmount(150));
    EXPECT_FALSE(w.wallet->HasAmount(151));
    ASSERT_EQ(w.messages.size(), 1u);
    // This refers into the vector, so it must not be used after Complete, whose message may
    // reallocate the storage.
    const auto& logic = w.messages[0];
    EXPECT_EQ(logic.wallet, ResourceType::Coins);
    EXPECT_EQ(logic.finalBalance, 150);
    EXPECT_EQ(logic.visibleBalance, 50);
    EXPECT_EQ(logic.source, "chest");
    EXPECT_FLOAT_EQ(logic.discountPercent, 0.25f);

    handle->Complete();
    EXPECT_EQ(w.wallet->GetVisibleAmount(), 150);
    ASSERT_EQ(w.messages.size(), 2u);
    EXPECT_EQ(w.messages[1].visibleBalance, 150);
    EXPECT_EQ(w.messages[1].source, "chest");
    // Completing a handle twice has no further effect: no message and no update callback.
    handle->Complete();
    EXPECT_EQ(w.messages.size(), 2u);
    EXPECT_EQ(w.updates, (std::vector<PlayerWalletUpdate>{PlayerWalletUpdate::Logic, PlayerWalletUpdate::Visual}));
}

TEST(PlayerWallet, CompletionsInAnyOrderMoveByTheirOwnAmount) {
    Wallet w(0, INT64_MAXIMUM);
    auto first = w.wallet->BeginTransaction(Amount(10));
    auto second = w.wallet->BeginTransaction(Amount(30));
    second->Complete();
    // The later transaction adds its own 30 and does not jump to the total of 40, which would show
    // the first gain too early.
    EXPECT_EQ(w.wallet->GetVisibleAmount(), 30);
    first->Complete();
    EXPECT_EQ(w.wallet->GetVisibleAmount(), 40);
    EXPECT_EQ(w.wallet->GetTotalAmount(), 40);
}

TEST(PlayerWallet, NegativeVisibleAmountForcesAllPendingToTheTotal) {
    Wallet w(50, INT64_MAXIMUM);
    auto gain = w.wallet->BeginTransaction(Amount(100));
    auto spend = w.wallet->BeginTransaction(Amount(-80));
    spend->Complete();
    // The total is 50 + 100 - 80 = 70. Completing the spend alone would show 50 - 80 = -30, so the
    // visible amount is forced to the total instead.
    EXPECT_EQ(w.wallet->GetVisibleAmount(), 70);
    auto overspend = w.wallet->BeginTransaction(Amount(-200));
    overspend->Complete();
    EXPECT_EQ(w.wallet->GetVisibleAmount(), -130);
    // The still pending gain is dropped: visible and total agree again.
    EXPECT_EQ(w.wallet->GetTotalAmount(), -130);
    ASSERT_EQ(w.messages.back().updatePhase, PlayerWalletUpdate::ForcedVisual);
    // The overspend had already brought the visible amount to 70 - 200 = -130, equal to the total,
    // so forcing it moves nothing.
    EXPECT_EQ(w.messages.back().delta, 0);
    EXPECT_EQ(w.messages.back().visibleBalance, -130);
    EXPECT_TRUE(w.messages.back().forcedWalletUpdateData.empty());

    GameLoggerCapture log;
    const auto count = w.messages.size();
    // The handle outlives its dropped transaction. Completing it now finds no such id, which is
    // logged and changes nothing; otherwise the 100 would be added a second time.
    gain->Complete();
    EXPECT_EQ(w.messages.size(), count);
    EXPECT_TRUE(log.Contains("[PlayerWallet/Energy/] Trying to end transaction with invalid id!)"));
}

TEST(PlayerWallet, EndingAnUnknownIdPublishesNothing) {
    Wallet w(5, 10);
    GameLoggerCapture log;
    // Goes straight to the wallet with an id that no BeginTransaction handed out.
    w.wallet->EndTransaction(99);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(w.updates.empty());
    EXPECT_TRUE(log.Contains("Trying to end transaction with invalid id!)"));
}

}  // namespace quorvex::tests::PlayerWalletTest

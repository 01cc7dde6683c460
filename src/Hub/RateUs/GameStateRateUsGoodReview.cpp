/*
 * Handles the buttons of the good-review popup and pays the coin reward. The store button first
 * triggers the store rating, then reads the coin amount and runs RewardRateUs, which begins a
 * transaction, passes its handle to the coin flight and reports the gain to analytics.
 */
#include "Hub/RateUs/GameStateRateUsGoodReview.h"

#include <utility>

#include "platform/tasks/SuppressCancellationThrow.h"

#include "Data/ResourceType.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

GameStateRateUsGoodReview::GameStateRateUsGoodReview(std::shared_ptr<IScreenSystem> screenSystem,
                                                     std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                                                     std::shared_ptr<BeginTransactionHandler> beginTransaction)
    : GameStateRateUsReview(std::move(screenSystem), std::move(clicks)), _beginTransaction(std::move(beginTransaction)) {}

Task<bool> GameStateRateUsGoodReview::ProcessUserInput(const std::string&, const std::string& buttonName, CancellationToken token) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") co_return true;
    if (buttonName != "RateUsStoreButton") co_return false;
    // A local copy keeps the system alive across the awaits below.
    const std::shared_ptr<IRateUsSystem> rateUs = context().rateUsSystem;
    if (!rateUs) co_return true;
    // Whether the prompt showed does not change the reward.
    co_await rateUs->TriggerStoreRate(token);
    const int64_t coins = rateUs->GetCoinRewardValue();
    co_await RewardRateUs(coins, context().starRatingReceived, token);
    co_return true;
}

Task<> GameStateRateUsGoodReview::RewardRateUs(int64_t coinRewardValue, int32_t starsReceived, CancellationToken token) {
    const Context& c = context();
    CurrencyBeginTransactionRequest request;
    request.wallet = ResourceType::Coins;
    request.details = TransactionDetailsHelper::Gain(coinRewardValue, coinRewardValue, "rate us reward", {});
    // Deferred, so the gain waits for the handle, which goes to the coin flight or, without a view
    // system, is completed at once.
    request.deferred = true;
    const std::shared_ptr<ICompleteHandle> handle = _beginTransaction->Invoke(request).handle;

    if (c.metaGameViewSystem) {
        auto* start = view() ? view()->transform() : nullptr;
        const std::shared_ptr<IResourceHudScreen> hud = c.resourceHudScreen;
        // Captures its own share of the HUD instead of this, so the callback does not depend on
        // the state still existing when the coins land.
        auto landed = [hud] {
            if (hud) hud->CoinsGainAnimation();
        };
        auto flight = c.metaGameViewSystem->PlayCoinsGainedRateUs(start, handle, std::move(landed), token);
        // A cancelled flight does not throw here, so the reward events below are still sent for a
        // transaction that has already begun.
        co_await platform::SuppressCancellationThrow(std::move(flight));
    } else if (handle) {
        // Without the flight nothing would land the coins.
        handle->Complete();
    }

    if (!c.gameAnalyticsSystem) co_return;
    const bool enabled = c.rateUsSystem && c.rateUsSystem->ShouldTriggerFlow();
    // Four stars, the lowest rating that GameStateRateUs sends here, are above 3 and so give
    // "positive".
    GameAnalyticsExtension::ReportRateUsRewardGiven(*c.gameAnalyticsSystem, c.currentFunnelId, enabled, "coins", coinRewardValue,
                                                    starsReceived > 3 ? "positive" : "negative");
    GameAnalyticsExtension::ReportCoinsIn(*c.gameAnalyticsSystem, coinRewardValue, coinRewardValue, "rate us", nullptr);
}

}  // namespace quorvex

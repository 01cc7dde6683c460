/*
 * Declares the state that runs after a high star rating, together with the context it is started
 * with. The base class shows the window, passes clicks to ProcessUserInput one at a time and
 * closes the popup when told to. This class adds the click handling, the reward step and the
 * currency transaction handler it keeps for its own use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IResourceHudScreen.h"
#include "Hub/RateUs/GameStateRateUsReview.h"
#include "Hub/RateUs/RateUsReviewScreen.h"
#include "Messages/PlayerState/Wallet.h"

namespace quorvex {

class IGameAnalyticsSystem;
class IMetaGameViewSystem;
class IRateUsSystem;

struct GameStateRateUsGoodReviewContext {
    std::shared_ptr<IRateUsSystem> rateUsSystem;
    // The stars picked, 4 or 5.
    int32_t starRatingReceived = 0;
    std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
    std::string currentFunnelId;
    std::shared_ptr<IMetaGameViewSystem> metaGameViewSystem;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
};

// After four or five stars: opens the store's review prompt and pays the coin reward.
class GameStateRateUsGoodReview final : public GameStateRateUsReview<GameStateRateUsGoodReviewContext, RateUsGoodReviewScreen> {
public:
    using Context = GameStateRateUsGoodReviewContext;
    using BeginTransactionHandler = platform::IRequestHandler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>;

    GameStateRateUsGoodReview(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                              std::shared_ptr<BeginTransactionHandler> beginTransaction);

    // The base awaits this before it looks for another click, so a long wait in here also holds
    // back the popup's closing. True ends the click loop and starts the hide animation.
    platform::Task<bool> ProcessUserInput(const std::string& screenName, const std::string& buttonName, platform::CancellationToken token) override;
    platform::Task<> RewardRateUs(int64_t coinRewardValue, int32_t starsReceived, platform::CancellationToken token);

private:
    std::shared_ptr<BeginTransactionHandler> _beginTransaction;
};

}  // namespace quorvex

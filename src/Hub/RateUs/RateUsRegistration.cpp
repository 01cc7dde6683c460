/*
 * Tells the container how to build the star popup state and its two follow-up states. Each gets a
 * factory that resolves its dependencies when a state is requested, and only the star popup is
 * also registered for opening by name.
 */
#include "Hub/RateUs/RateUsRegistration.h"

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/messaging/HandlerOf.h"
#include "platform/messaging/ISubscriber.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GameManager/NamedGameState.h"
#include "Hub/RateUs/GameStateRateUs.h"
#include "Hub/RateUs/GameStateRateUsBadReview.h"
#include "Hub/RateUs/GameStateRateUsGoodReview.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterRateUsStates(platform::ContainerBuilder& builder) {
    builder.Register<GameStateRateUs>(Lifetime::Transient, [](IObjectResolver& r) {
               // The manager owns the state while it runs, so the state holds the manager only weakly.
               return std::make_shared<GameStateRateUs>(
                   r.Resolve<IScreenSystem>(), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(), r.Resolve<IGameManager>(),
                   r.TryResolve<IGameAnalyticsSystem>(),
                   r.TryResolve<platform::IRequestHandler<PlayerStateGetRateUsLastRatingRequest, PlayerStateGetRateUsLastRatingResponse>>());
           })
        .AsSelf();
    // The hub, which stands above it, opens it by name.
    RegisterNamedGameState<GameStateRateUs, GameStateRateUs::Context>(builder);
    // Transient because the review base keeps the last click, the subscription and the view as
    // members. A shared instance would carry them over from one popup to the next. This state
    // needs nothing beyond the two dependencies of that base.
    builder.Register<GameStateRateUsBadReview>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateRateUsBadReview>(r.Resolve<IScreenSystem>(),
                                                                 r.Resolve<platform::ISubscriber<ButtonClickedMessage>>());
           })
        .AsSelf();
    builder.Register<GameStateRateUsGoodReview>(Lifetime::Transient, [](IObjectResolver& r) {
               // The first two arguments go on to the review base. The third must have the same
               // request and response types as BeginTransactionHandler in the state's header.
               return std::make_shared<GameStateRateUsGoodReview>(
                   r.Resolve<IScreenSystem>(), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                   platform::HandlerOf<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>(r));
           })
        .AsSelf();
}

}  // namespace quorvex

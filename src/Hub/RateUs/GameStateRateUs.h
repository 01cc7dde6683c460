#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IResourceHudScreen.h"
#include "Game/GameManager/GameStateBase.h"
#include "Messages/PlayerState/RateUs.h"
#include "Messages/UI/Screens.h"
#include "UI/Input/OneEventSlot.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class IGameAnalyticsSystem;
class IGameManager;
class IMetaGameViewSystem;
class IRateUsSystem;
class RateUsScreen;

struct GameStateRateUsContext {
    // What opened the popup, copied into the analytics events.
    std::string source;
    std::shared_ptr<IRateUsSystem> rateUsSystem;
    // Passed on for the reward's coin flight.
    std::shared_ptr<IMetaGameViewSystem> metaGameViewSystem;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
};

// The star popup of the rate-us flow. One to three stars lead to the bad-review popup, four or
// five to the good-review one; every event of one opening carries the same funnel id.
class GameStateRateUs final : public GameStateBase<GameStateRateUsContext> {
public:
    using Context = GameStateRateUsContext;
    using LastRatingHandler = platform::IRequestHandler<PlayerStateGetRateUsLastRatingRequest, PlayerStateGetRateUsLastRatingResponse>;

    GameStateRateUs(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                    std::weak_ptr<IGameManager> gameManager, std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                    std::shared_ptr<LastRatingHandler> lastRating);

    // The name of the next button pressed; none when the wait is cancelled.
    platform::Task<std::optional<std::string>> ProcessUserInput(platform::CancellationToken token);

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Flow(platform::CancellationToken token);
    platform::Task<> PushFollowUp(int32_t stars, platform::CancellationToken token);
    void Report(const std::string& interaction, int32_t stars, bool enabled);
    void Release();

    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clicks;
    std::weak_ptr<IGameManager> _gameManager;
    std::shared_ptr<IGameAnalyticsSystem> _gameAnalyticsSystem;
    std::shared_ptr<LastRatingHandler> _lastRating;
    OneEventSlot<ButtonClickedMessage> _lastButtonEvent;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<RateUsScreen> _rateUsScreen;
    std::string _currentFunnelId;
};

}  // namespace quorvex

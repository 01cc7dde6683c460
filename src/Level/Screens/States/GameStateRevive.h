#pragma once

#include <memory>
#include <optional>

#include "Contracts/IAdSystemRequests.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Haptics.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class ReviveScreen;

// Written by the revive state; the level loop reads it after the state has ended.
struct GameStateReviveResult {
    bool didPlayerRevive = false;
    // The player gave up, or an advertisement did not end in success.
    bool didPlayerRefuseRevive = false;
    bool didUseAd = false;
};

struct GameStateReviveContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
    int32_t reviveTokenBalance = 0;
    int32_t reviveTokenRequired = 0;
    // Shared, since the manager runs the state on a copy of the context.
    std::shared_ptr<GameStateReviveResult> result = std::make_shared<GameStateReviveResult>();
};

// The revive offer after the player's death. It only reports the decision: the level loop
// revives, spends the tokens or ends the level.
class GameStateRevive final : public GameStateBase<GameStateReviveContext> {
public:
    using Context = GameStateReviveContext;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using UICameraHandler = platform::IRequestHandler<UICameraRequest, UICameraResponse>;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;

    // The analytics handler may be null: nothing is reported then.
    GameStateRevive(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                    std::shared_ptr<AnalyticsHandler> analyticsHandler, std::shared_ptr<HapticHandler> hapticHandler,
                    std::shared_ptr<UICameraHandler> uiCameraHandler, std::shared_ptr<UIRootHandler> uiRootHandler,
                    std::shared_ptr<IAdSystemRequests> adSystemRequests,
                    std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource,
                    std::shared_ptr<IBusySpinnerSystem> busySpinnerSystem);

    // Handles one tap by its button name; true when the state should close.
    platform::Task<bool> ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken cancellationToken);
    platform::Vector2 GetUIClickPosition() const;

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    platform::Task<bool> WatchAd(platform::CancellationToken cancellationToken);
    void Report(const char* eventName, AnyMap properties);
    void Haptic();
    bool IsAdLoaded();

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<AnalyticsHandler> _analyticsHandler;
    std::shared_ptr<HapticHandler> _hapticHandler;
    std::shared_ptr<UICameraHandler> _uiCameraHandler;
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    std::shared_ptr<IAdSystemRequests> _adSystemRequests;
    std::shared_ptr<IDataSource<GameGlobalData>> _globalDataSource;
    std::shared_ptr<IBusySpinnerSystem> _busySpinnerSystem;
    std::shared_ptr<IScreenSystem> _screenSystem;
    platform::ObjectRef<ReviveScreen> _screen;
    platform::Subscription _clickSubscription;
    std::optional<ButtonClickedMessage> _lastClick;
    std::shared_ptr<GameStateReviveResult> _result;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class EvolveOutOfResource;

struct GameStateEvolveOutOfResourceContext {
    // Coins missing for a small skill; otherwise remnant for a big one.
    bool isMissingCoins = false;
    // Outcomes, shared because the manager runs the state on a copy of the context: at most one
    // is set, none after a close.
    std::shared_ptr<bool> shouldGoToStore = std::make_shared<bool>(false);
    std::shared_ptr<bool> shouldGoToTrials = std::make_shared<bool>(false);
};

// The popup shown when an evolve skill cannot be paid: the store for coins, the trials for remnant.
class GameStateEvolveOutOfResource final : public GameStateBase<GameStateEvolveOutOfResourceContext> {
public:
    using Context = GameStateEvolveOutOfResourceContext;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    GameStateEvolveOutOfResource(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                                 std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<UIRootHandler> uiRoot,
                                 std::shared_ptr<ReportHandler> report, std::shared_ptr<LocalizationHandler> localization);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    void Report(const char* source, bool withMissingResource = false);
    // Whether the click ends the popup.
    bool Handle(const std::string& buttonName);

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<UIRootHandler> _uiRoot;
    std::shared_ptr<ReportHandler> _report;
    std::shared_ptr<LocalizationHandler> _localization;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<EvolveOutOfResource> _screen;
    std::optional<std::string> _lastButton;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Haptics.h"
#include "Messages/UI/Screens.h"
#include "UI/Input/OneEventSlot.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class QuitScreen;

struct GameStateQuitContext {};

// Asks whether to leave the game: the quit button closes the application, the close button and
// the back key return to the hub.
class GameStateQuit final : public GameStateBase<GameStateQuitContext> {
public:
    using Context = GameStateQuitContext;
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

    // Without a report or haptic handler that step is skipped.
    GameStateQuit(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks,
                  std::shared_ptr<ReportHandler> report, std::shared_ptr<HapticHandler> haptics);

    // True when the popup should close.
    bool ProcessUserInput(const std::string& screenName, const std::string& buttonName);

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken token);
    void Report(const char* source);
    void Release();

    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clicks;
    std::shared_ptr<ReportHandler> _report;
    std::shared_ptr<HapticHandler> _haptics;
    OneEventSlot<ButtonClickedMessage> _lastButtonEvent;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<QuitScreen> _quitScreen;
};

}  // namespace quorvex

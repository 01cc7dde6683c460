#pragma once

#include <memory>
#include <optional>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

#include "App/Startup/ChooseFileSaveScreen.h"
#include "App/Startup/StartupScreens.h"
#include "Game/AccountLink/GameStateChooseFileSaveContext.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Reset.h"
#include "Messages/UI/Screens.h"

namespace quorvex {

// Lets the player keep the device's save or take the cloud save when the two conflict.
class GameStateChooseFileSave final : public GameStateBase<GameStateChooseFileSaveContext> {
public:
    using Context = GameStateChooseFileSaveContext;
    struct Dependencies {
        StartupScreens screens;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
        std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reportEvent;
        std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> setProperty;
        std::shared_ptr<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>> haptics;
        std::shared_ptr<platform::IRequestHandler<AppResetRequest, AppResetResponse>> appReset;
        std::shared_ptr<platform::IRequestHandler<LoadingScreenRequest, LoadingScreenResponse>> loadingScreen;
        std::shared_ptr<ISocialLoginSystem> socialLogin;
        // Records that the choice was made; absent, nothing is recorded.
        std::shared_ptr<IStartupProfile> profile;
    };

    explicit GameStateChooseFileSave(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    // True when the state should end.
    platform::Task<bool> ProcessUserInput(ButtonClickedMessage click);
    platform::Task<> RestartGameWithoutConflictScreen();
    platform::Task<> OverwriteLocalStateAndRestart();
    platform::Task<> UploadLocalSaveWithoutRestart();
    // The screen's template cloned by hand under the overlay root; null without one.
    ChooseFileSaveScreen* CreateScreenInMainScene();
    int32_t fileSaveChosen() const { return _fileSaveChosen; }

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Choose(platform::CancellationToken token);
    // Runs one save transfer and its pause between two log lines; a failure is logged, not thrown.
    platform::Task<> RunSaveStep(platform::Task<> (ISocialLoginSystem::*transfer)(), std::string startLine, double pause,
                                 std::string doneLine, std::string errorLine);
    void ReportChoice(const char* which, int64_t level, int64_t coins, int64_t gems, int32_t chapter);
    void RecordChoice();
    void Release();

    Dependencies _deps;
    platform::ObjectRef<ChooseFileSaveScreen> _chooseFileSaveScreen;
    bool _isManuallyCreated = false;
    int32_t _fileSaveChosen = 0;
    std::optional<ButtonClickedMessage> _lastClick;
    platform::Subscription _clickSubscription;
};

}  // namespace quorvex

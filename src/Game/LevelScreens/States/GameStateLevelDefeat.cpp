/*
 * Holds the services of the defeat state, sends its analytics report and recognises the defeat
 * window's buttons.
 */
#include "Game/LevelScreens/States/GameStateLevelDefeat.h"

#include <utility>

namespace quorvex {

GameStateLevelDefeat::GameStateLevelDefeat(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
    std::shared_ptr<AnalyticsHandler> analyticsHandler, std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
    std::shared_ptr<LocalizationHandler> localizationHandler, std::shared_ptr<ReviveTimesHandler> reviveTimesHandler)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _analyticsHandler(std::move(analyticsHandler)),
      _resourcePresentHandler(std::move(resourcePresentHandler)),
      _localizationHandler(std::move(localizationHandler)),
      _reviveTimesHandler(std::move(reviveTimesHandler)) {}

// Does nothing without an analytics handler, which the registration allows. The source is copied
// into a std::string so that the request owns its text.
void GameStateLevelDefeat::Report(const char* source) {
    if (_analyticsHandler)
        _analyticsHandler->Invoke(
            AnalyticsReportEventRequest{"pop_up_quorvex_quit", AnyMap{{"source", std::string(source)}}, false});
}

platform::Task<> GameStateLevelDefeat::OnRun(platform::CancellationToken cancellationToken) {
    co_await RunScreen(std::move(cancellationToken));
}

platform::Task<> GameStateLevelDefeat::RunScreen(platform::CancellationToken) { co_return; }

// True for either of the defeat window's button object names and false for others, such as
// "NextButton". The match is exact, so renaming a button object requires a change here. The result
// does not tell which of the two was pressed.
platform::Task<bool> GameStateLevelDefeat::ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken) {
    co_return message.buttonName == "BackButton" || message.buttonName == "QuitButton";
}

}  // namespace quorvex

#include "Game/LevelScreens/States/GameStateLevelWin.h"

#include <utility>

namespace quorvex {

GameStateLevelWin::GameStateLevelWin(std::shared_ptr<LocalizationHandler> localizationHandler,
                                     std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
                                     std::shared_ptr<ReviveTimesHandler> reviveTimesHandler,
                                     std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber)
    : _localizationHandler(std::move(localizationHandler)),
      _resourcePresentHandler(std::move(resourcePresentHandler)),
      _reviveTimesHandler(std::move(reviveTimesHandler)),
      _buttonClickedSubscriber(std::move(buttonClickedSubscriber)) {}

platform::Task<> GameStateLevelWin::OnRun(platform::CancellationToken cancellationToken) {
    co_await RunScreen(std::move(cancellationToken));
}

platform::Task<> GameStateLevelWin::RunScreen(platform::CancellationToken) { co_return; }

platform::Task<bool> GameStateLevelWin::ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken) {
    co_return message.buttonName == "NextButton";
}

}  // namespace quorvex

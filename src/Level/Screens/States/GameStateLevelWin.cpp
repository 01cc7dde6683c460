/*
 * Fills the win window, shows it, counts the bonuses up and waits for the click that closes it.
 * RunScreen prepares texts and rewards while the window is still hidden, then awaits each later
 * stage in turn. ProcessUserInput starts the hiding, and RunScreen awaits it before the state
 * ends.
 */
#include "Level/Screens/States/GameStateLevelWin.h"

#include <string>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Level/Screens/WinLevelScreen.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

namespace quorvex {

GameStateLevelWin::GameStateLevelWin(std::shared_ptr<LocalizationHandler> localizationHandler,
                                     std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
                                     std::shared_ptr<ReviveTimesHandler> reviveTimesHandler,
                                     std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber)
    : LevelEndState(std::move(buttonClickedSubscriber)),
      _localizationHandler(std::move(localizationHandler)),
      _resourcePresentHandler(std::move(resourcePresentHandler)),
      _reviveTimesHandler(std::move(reviveTimesHandler)) {}

platform::Task<> GameStateLevelWin::RunScreen(platform::CancellationToken cancellationToken) {
    const Context& ctx = context();
    _screen = ctx.screenSystem->CreateScreen<WinLevelScreen>();
    if (_screen.IsNull()) co_return;
    // Skipped when the window could not be created.
    _reviveTimesHandler->Invoke(PlayerStateUpdateReviveTimesRequest{1});

    const std::string title = _localizationHandler->Invoke(LocalizedStringRequest("QUORVEX.END.WIN.TITLE")).localizedText;
    const std::string chapterName =
        _localizationHandler->Invoke(LocalizedStringRequest("QUORVEX.END.CHAPTER.NAME")).localizedText;
    // The number always follows the name here: "Chapter" and 3 give "Chapter 3".
    const std::string label = platform::Format("{0} {1}", chapterName, LevelEndChapterNumber(ctx));
    // Passes the score without bonuses, since AnimateLevelEndBonuses adds those once the window is
    // up.
    _screen->UpdateWinLevelScreen(title, label, ctx.enemiesKilled, ctx.baseScore);
    // Runs after the common fields are filled, so a trial adjusts a finished window.
    if (ctx.isTrial) _screen->PrepareRaidsWinScreen();

    PresentLevelEndRewards(_resourcePresentHandler.get(), ctx, *_screen, ForgetContexts::GameStateLevelWin1,
                           cancellationToken);

    co_await _screen->Show(cancellationToken);

    co_await AnimateLevelEndBonuses(*_screen, *_localizationHandler, ctx, cancellationToken);

    co_await ProcessLevelEndClicks(
        _lastButtonEvent,
        [this](ButtonClickedMessage click, platform::CancellationToken token) {
            return ProcessUserInput(std::move(click), std::move(token));
        },
        cancellationToken);
    // The call in ProcessUserInput doesn't wait; this overload is awaited, so the state doesn't
    // end before hiding is done. A window already gone is skipped.
    if (auto* screen = _screen.Get()) co_await screen->Hide(cancellationToken);
}

platform::Task<bool> GameStateLevelWin::ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken) {
    // The other clicks return false and leave the window untouched.
    if (message.buttonName != "NextButton") co_return false;
    if (auto* screen = _screen.Get()) screen->Hide();
    co_return true;
}

}  // namespace quorvex

/*
 * Runs the win screen from creation to dismissal. OnRun holds the button subscription around
 * RunScreen, which fills the screen, shows it, plays the score bonuses and then waits for clicks.
 * They share _lastButtonEvent: the subscription callback stores the newest click there, and the
 * loop in RunScreen hands it to ProcessUserInput, whose result decides whether the loop ends.
 * Subscribing comes before the screen is shown, so a click made during the animations is still
 * there when the loop starts.
 */
#include "Game/LevelScreens/States/GameStateLevelWin.h"

#include <string>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"
#include "Game/LevelScreens/Screens/WinLevelScreen.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/tasks/Waits.h"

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
    // A click left over from an earlier run would otherwise satisfy the first wait and could close
    // the new screen at once.
    _lastButtonEvent.reset();
    _clickSubscription = _buttonClickedSubscriber->Subscribe(
        [this](const ButtonClickedMessage& message) { _lastButtonEvent = message; });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        _clickSubscription.Dispose();
        throw;
    }
    _clickSubscription.Dispose();
}

platform::Task<> GameStateLevelWin::RunScreen(platform::CancellationToken cancellationToken) {
    const Context& ctx = context();
    _screen = ctx.screenSystem->CreateScreen<WinLevelScreen>();
    if (_screen.IsNull()) co_return;
    // Sent after the null check, so a run without a screen makes no revive update.
    _reviveTimesHandler->Invoke(PlayerStateUpdateReviveTimesRequest{1});

    const std::string title = _localizationHandler->Invoke(LocalizedStringRequest("QUORVEX.END.WIN.TITLE")).localizedText;
    const std::string chapterName =
        _localizationHandler->Invoke(LocalizedStringRequest("QUORVEX.END.CHAPTER.NAME")).localizedText;
    // The index counts from zero with three levels to a chapter: index 4 gives 4 / 3 + 1 = 2 and 4
    // % 3 + 1 = 2, shown as "2-2". In a trial the difficulty is added first, so chapter value 3
    // with difficulty 1 gives the same label.
    const int32_t index = ctx.currentSelectedChapter + (ctx.isTrial ? ctx.trialDifficulty : 0);
    const std::string label =
        platform::Format("{0} {1}", chapterName, std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1));
    _screen->UpdateWinLevelScreen(title, label, ctx.enemiesKilled, ctx.baseScore);
    if (ctx.isTrial) _screen->PrepareRaidsWinScreen();

    if (_resourcePresentHandler && ctx.levelRewardResourceGroup) {
        auto views = _resourcePresentHandler
                         ->Invoke(ResourcePresentRequest{ctx.levelRewardResourceGroup, _screen->GetGridParent(),
                                                         ResourceStyle::WinDefeatScreen, ResourcePresentationType::TwoD,
                                                         true, false})
                         .resourceViewObjects;
        for (const auto& view : views) {
            view->ToggleContentVisibility(true);
            // The hover animations are started and not awaited, so they do not hold back Show
            // below.
            TaskExtensions::ForgetQuietly(view->PlayHover(cancellationToken), ForgetContexts::GameStateLevelWin1);
        }
    }

    co_await _screen->Show(cancellationToken);

    // A bonus below 1 gets an empty text, and its format string is not looked up.
    const std::string noReviveText =
        ctx.noReviveBonus >= 1
            ? platform::Format(_localizationHandler->Invoke(LocalizedStringRequest("SCORE_NO_REVIVE_USED")).localizedText,
                               ctx.noReviveBonus)
            : std::string();
    const std::string evolutionText =
        ctx.evolutionBonus >= 1
            ? platform::Format(_localizationHandler->Invoke(LocalizedStringRequest("SCORE_EVO_ACQUIRED")).localizedText,
                               ctx.evolutionBonus)
            : std::string();
    if (ctx.noReviveBonus > 0 || ctx.evolutionBonus > 0)
        co_await _screen->AnimateScoreWithBonuses(ctx.baseScore, ctx.noReviveBonus, ctx.evolutionBonus, noReviveText,
                                                  evolutionText, cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        // Cancellation during the wait surfaces as an exception; turning it into a break lets the
        // code after the loop still run.
        try {
            co_await platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            break;
        }
        // Copied out, because the callback may overwrite _lastButtonEvent while the click is being
        // processed.
        ButtonClickedMessage click = *_lastButtonEvent;
        const bool close = co_await ProcessUserInput(std::move(click), cancellationToken);
        // Without the reset the next WaitUntil would finish immediately on the same click.
        _lastButtonEvent.reset();
        if (close) break;
    }
    if (auto* screen = _screen.Get()) co_await screen->Hide(cancellationToken);
}

// The result tells the loop whether to stop: other buttons give false and the wait starts again.
platform::Task<bool> GameStateLevelWin::ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken) {
    if (message.buttonName != "NextButton") co_return false;
    if (auto* screen = _screen.Get()) screen->Hide();
    co_return true;
}

}  // namespace quorvex

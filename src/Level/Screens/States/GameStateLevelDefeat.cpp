/*
 * Fills the defeat window, shows it, counts the bonuses up and then handles clicks until the
 * player leaves. RunScreen sets the texts and starts the rewards before the show animation, so the
 * window doesn't open with empty fields. ProcessUserInput decides which clicks leave, and
 * RunScreen then ends the subscription and disposes of the screen.
 */
#include "Level/Screens/States/GameStateLevelDefeat.h"

#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "Constants/ButtonNames.h"
#include "Constants/ForgetContexts.h"
#include "Hub/Quit/QuitScreen.h"
#include "Level/Screens/QuorvexDefeatLevelScreen.h"
#include "Utils/LocXFormatter.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

GameStateLevelDefeat::GameStateLevelDefeat(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
    std::shared_ptr<AnalyticsHandler> analyticsHandler, std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
    std::shared_ptr<LocalizationHandler> localizationHandler, std::shared_ptr<ReviveTimesHandler> reviveTimesHandler)
    : LevelEndState(std::move(buttonClickedSubscriber)),
      _analyticsHandler(std::move(analyticsHandler)),
      _resourcePresentHandler(std::move(resourcePresentHandler)),
      _localizationHandler(std::move(localizationHandler)),
      _reviveTimesHandler(std::move(reviveTimesHandler)) {}

// Opening and leaving share one event name and differ only in the source property.
void GameStateLevelDefeat::Report(const char* source) {
    if (_analyticsHandler)
        _analyticsHandler->Invoke(
            AnalyticsReportEventRequest{"pop_up_quorvex_quit", AnyMap{{"source", std::string(source)}}, false});
}

platform::Task<> GameStateLevelDefeat::RunScreen(platform::CancellationToken cancellationToken) {
    const Context& ctx = context();
    _screen = ctx.screenSystem->CreateScreen<QuorvexDefeatLevelScreen>();
    if (_screen.IsNull()) co_return;
    // Comes after the null check, so a window that could not be created leaves the revive count
    // alone.
    _reviveTimesHandler->Invoke(PlayerStateUpdateReviveTimesRequest{1});
    // The time-played field receives the wave reached, not a duration.
    _screen->SetTimePlayed(ctx.currentWave);
    _screen->SetEnemiesKilled(ctx.enemiesKilled);
    // The count-up starts from the base score; without bonuses nothing else would write it.
    _screen->SetScore(ctx.baseScore);

    // The localized text is itself a format, so each language can place the chapter number where
    // it needs it.
    const std::string chapterFormat = _localizationHandler->Invoke(LocalizedStringRequest("GENERIC.FORMAT.CHAPTER")).localizedText;
    _screen->SetChapter(LocXFormatter::Format("GENERIC.FORMAT.CHAPTER", chapterFormat, LevelEndChapterNumber(ctx)));
    Report("pop_up_quorvex_quit_opened");
    // A quit screen still open is closed at once, without waiting for an animation. With none open
    // the cast gives null and nothing happens.
    if (auto* quit = dynamic_cast<QuitScreen*>(ctx.screenSystem->GetScreen<QuitScreen>())) quit->HideImmediate();

    PresentLevelEndRewards(_resourcePresentHandler.get(), ctx, *_screen, ForgetContexts::GameStateLevelDefeat1,
                           cancellationToken);

    co_await _screen->DoShowAnimation(cancellationToken);

    // Starts after the show animation has finished, so the player sees the count from the base
    // score.
    co_await AnimateLevelEndBonuses(*_screen, *_localizationHandler, ctx, cancellationToken);

    co_await ProcessLevelEndClicks(
        _lastButtonEvent,
        [this](ButtonClickedMessage click, platform::CancellationToken token) {
            return ProcessUserInput(std::move(click), std::move(token));
        },
        cancellationToken);
    // Ends first, so clicks made while the window is closing are no longer recorded.
    _clickSubscription.Dispose();
    if (auto* screen = _screen.Get()) {
        TaskExtensions::ForgetQuietly(screen->DoHideAnimation(cancellationToken),
                                      ForgetContexts::GameStateDefeatGameState1);
        ctx.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    }
}

platform::Task<bool> GameStateLevelDefeat::ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken) {
    // Any other button returns false and reports nothing.
    if (message.buttonName != ButtonNames::GENERIC_BACK_BUTTON && message.buttonName != ButtonNames::QUIT_BUTTON)
        co_return false;
    Report("exit_quorvex");
    // The window may have gone while the click was waiting.
    if (auto* screen = _screen.Get()) screen->Hide();
    co_return true;
}

}  // namespace quorvex

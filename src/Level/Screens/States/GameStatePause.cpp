/*
 * Runs the pause window as one coroutine loop fed by messages. The button and toggle handlers only
 * write a single pending input; the loop waits until it is not None, acts on it and clears it for
 * the next round. OnRun subscribes before the screen is built and releases the subscriptions after
 * RunScreen returns or throws. Music and sound inputs are reported and applied while the window
 * stays open, whereas Quit and Close end the loop. Quit is passed back through the shared flag in
 * the context.
 */
#include "Level/Screens/States/GameStatePause.h"

#include "platform/Exceptions.h"
#include "platform/di/ScopeComponent.h"
#include "platform/tasks/Waits.h"

#include "Constants/ScopeNames.h"
#include "Constants/ToggleNames.h"
#include "Data/AudioChannel.h"
#include "Data/ResourceType.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Level/Powerups/IQuorvexPauseSystem.h"
#include "Level/Screens/QuorvexPauseScreen.h"

namespace quorvex {

// Only stores the services. Nothing is subscribed until OnRun, so messages sent before then do not
// reach this state.
GameStatePause::GameStatePause(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                               std::shared_ptr<platform::ISubscriber<ToggleSwitchedMessage>> toggleSwitchedSubscriber,
                               std::shared_ptr<IAudioSystem> audioSystem,
                               std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                               std::shared_ptr<ScopeFetcher> scopeFetcher,
                               std::shared_ptr<IPlayerInventorySystem> playerInventorySystem)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _toggleSwitchedSubscriber(std::move(toggleSwitchedSubscriber)),
      _audioSystem(std::move(audioSystem)),
      _gameAnalyticsSystem(std::move(gameAnalyticsSystem)),
      _scopeFetcher(std::move(scopeFetcher)),
      _playerInventorySystem(std::move(playerInventorySystem)) {}

// There is one pending input, not a queue: Quit followed by Continue before the loop wakes ends as
// Close. A BackButton counts only when its screen name is GLOBAL, so another screen's back button
// is ignored.
void GameStatePause::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (message.buttonName == "ButtonComponent_Quit") _playerInput = QuorvexPauseInput::Quit;
    else if (message.buttonName == "ButtonComponent_Continue") _playerInput = QuorvexPauseInput::Close;
    else if (message.buttonName == "BackButton" && message.screenName == "GLOBAL") _playerInput = QuorvexPauseInput::Close;
}

void GameStatePause::HandleMenuToggleClick(const ToggleSwitchedMessage& message) {
    // Only 1 means on; 0 or 2 both give the off input.
    const bool on = message.state == 1;
    if (message.toggleName == ToggleNames::SETTINGS_MUSIC)
        _playerInput = on ? QuorvexPauseInput::ToggleMusicOn : QuorvexPauseInput::ToggleMusicOff;
    else if (message.toggleName == ToggleNames::SETTINGS_SOUND)
        _playerInput = on ? QuorvexPauseInput::ToggleSoundOn : QuorvexPauseInput::ToggleSoundOff;
    else if (message.toggleName == ToggleNames::SETTINGS_HAPTIC)
        _playerInput = on ? QuorvexPauseInput::ToggleHapticsOn : QuorvexPauseInput::ToggleHapticsOff;
}

void GameStatePause::ReportAudioToggle(const char* audioType, int state) {
    GameAnalyticsExtension::ReportAudioToggle(*_gameAnalyticsSystem, audioType, state == 1 ? "on" : "off");
}

// The state uses the same convention as the toggle message: 1 reports "on" and enables the
// channel, anything else reports "off" and disables it.
void GameStatePause::ToggleMusic(int state) {
    ReportAudioToggle("Music", state);
    _audioSystem->ToggleChannel(AudioChannel::Music, state == 1);
}

void GameStatePause::ToggleSound(int state) {
    // The sound switch is reported under the label "Fx", matching the channel and not the toggle's
    // name.
    ReportAudioToggle("Fx", state);
    _audioSystem->ToggleChannel(AudioChannel::Fx, state == 1);
}

// Does nothing if no run has set the screen system, or if the screen was not created or is already
// gone.
void GameStatePause::Cleanup() {
    if (_screenSystem && !_screen.IsNull()) _screenSystem->DisposeScreen(_screen.Get());
}

// Needs a live _screen, which RunScreen checks before calling.
void GameStatePause::FillScreen() {
    auto scope = _scopeFetcher->Invoke(FetchScopeRequest{ScopeNames::QUORVEX_SCOPE}).scope;
    // Both the scope and its container are checked before use, so a missing level ends in a clear
    // exception instead of a null access.
    if (scope.IsNull() || !scope->container())
        throw platform::InvalidOperationException("The level scope \"QuorvexScope\" is not there.");
    const auto& container = scope->container();
    container->Resolve<IQuorvexPauseSystem>()->Inject(*_screen);
    const int32_t liveChapter = container->Resolve<LiveChapterHandler>()->Invoke({}).currentLiveChapter;
    // The quit button is active for any live chapter except 0: chapter 0 turns it off, chapter 3
    // turns it on.
    _screen->SetQuitButtonActive(liveChapter != 0);
    _screen->ToggleMusic(_audioSystem->GetActiveChannel(AudioChannel::Music));
    _screen->ToggleFx(_audioSystem->GetActiveChannel(AudioChannel::Fx));
    // A missing wallet shows as 0 tokens; otherwise the total is cast to the 32-bit counter.
    const auto wallet = _playerInventorySystem->GetWallet(ResourceType::ReviveTokens);
    _screen->UpdateReviveTokensCounter(wallet ? static_cast<int32_t>(wallet->GetTotalAmount()) : 0);
}

platform::Task<> GameStatePause::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    // Both callbacks capture a raw this, so the subscriptions must be disposed before the state is
    // destroyed.
    _clickSubscription =
        _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });
    _toggleSubscription = _toggleSwitchedSubscriber->Subscribe(
        [this](const ToggleSwitchedMessage& message) { HandleMenuToggleClick(message); });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        ReleaseSubscriptions();
        throw;
    }
    ReleaseSubscriptions();
}

void GameStatePause::ReleaseSubscriptions() {
    _clickSubscription.Dispose();
    _toggleSubscription.Dispose();
}

platform::Task<> GameStatePause::RunScreen(platform::CancellationToken cancellationToken) {
    // The frame keeps its own share of the flag, so it stays valid through all the waits below.
    const std::shared_ptr<bool> wasQuitRequested = context().wasQuitRequested;
    _screen = _screenSystem->CreateScreen<QuorvexPauseScreen>();
    // Without a screen the run ends normally and the quit flag is left untouched.
    if (_screen.IsNull()) co_return;
    // Filled before the show animation, so the window does not appear with unset counters and
    // switches.
    FillScreen();
    co_await _screen->DoShowAnimation(cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        // Clearing at the top of each round keeps an old input from being handled twice. It also
        // drops a click that came in during the show animation.
        _playerInput = QuorvexPauseInput::None;
        try {
            co_await platform::WaitUntil([this] { return _playerInput != QuorvexPauseInput::None; }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation during the wait leaves the loop instead of leaving the coroutine, so
            // the cleanup at the end still runs.
            break;
        }
        // Copied before acting, so a message raised while a toggle is applied cannot change which
        // branch is taken below.
        const QuorvexPauseInput input = _playerInput;
        // Turns the input back into a state number: a music message with state 1 became
        // ToggleMusicOn and now calls ToggleMusic(1).
        if (input == QuorvexPauseInput::ToggleMusicOff || input == QuorvexPauseInput::ToggleMusicOn)
            ToggleMusic(input == QuorvexPauseInput::ToggleMusicOn ? 1 : 0);
        else if (input == QuorvexPauseInput::ToggleSoundOff || input == QuorvexPauseInput::ToggleSoundOn)
            ToggleSound(input == QuorvexPauseInput::ToggleSoundOn ? 1 : 0);
        // Haptic inputs match no branch, so they only wake the loop and lead to the next wait.
        if (input == QuorvexPauseInput::Quit) {
            if (wasQuitRequested) *wasQuitRequested = true;
            break;
        }
        if (input == QuorvexPauseInput::Close) break;
    }
    // A cancelled run skips the hide animation and goes straight to disposing the screen.
    if (!cancellationToken.IsCancellationRequested()) co_await _screen->DoHideAnimation(cancellationToken);
    Cleanup();
}

}  // namespace quorvex

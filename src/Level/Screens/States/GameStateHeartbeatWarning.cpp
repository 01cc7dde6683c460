/*
 * Runs the warning as three activities at once: the overlay animation, the heartbeat loop and a
 * wait for button clicks. OnRun starts the first two in the background and stays in the click loop
 * until the pause button is pressed or its token is cancelled. Both ways out stop the animation
 * and then go through Release, which stops the heartbeat, hides and disposes of the screen and
 * ends the click subscription.
 */
#include "Level/Screens/States/GameStateHeartbeatWarning.h"

#include <utility>

#include "Constants/AudioNames.h"
#include "Constants/ButtonNames.h"
#include "Constants/ForgetContexts.h"
#include "Level/Screens/QuorvexHeartbeatWarningScreen.h"
#include "Utils/TaskExtensions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr float DUCKED_MUSIC_VOLUME = 0.08f;
constexpr float MUSIC_RESTORE_SECONDS = 0.5f;
constexpr double HEARTBEAT_INTERVAL_SECONDS = 1.5;

}  // namespace

GameStateHeartbeatWarning::GameStateHeartbeatWarning(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
    std::shared_ptr<PlaySoundHandler> playSoundHandler, std::shared_ptr<HapticHandler> hapticHandler,
    std::shared_ptr<HeartbeatModeHandler> heartbeatModeHandler)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _playSoundHandler(std::move(playSoundHandler)),
      _hapticHandler(std::move(hapticHandler)),
      _heartbeatModeHandler(std::move(heartbeatModeHandler)) {}

platform::Task<> GameStateHeartbeatWarning::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().screenSystem;
    _clickSubscription =
        _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastClick = message; });
    // A missing screen system gives a null screen, so both cases take the same early exit, before
    // any sound or ducking has begun.
    _screen = _screenSystem ? _screenSystem->CreateScreen<QuorvexHeartbeatWarningScreen>() : nullptr;
    if (_screen.IsNull()) {
        _clickSubscription.Dispose();
        co_return;
    }
    // Moves the overlay up to its grandparent; one without a parent stays where it is.
    auto* transform = _screen->transform();
    if (auto* parent = transform->parent()) transform->SetParent(parent->parent(), false);

    // Linked, so the animation ends with the state's token and can also be cancelled alone when
    // the click loop ends.
    auto animationSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    TaskExtensions::ForgetQuietly(PlayHeartbeatWarningAnimation(animationSource.Token()),
                           ForgetContexts::GameStateHeartbeatWarning1);
    StartHeartbeatSystem(cancellationToken);

    bool pausePressed = false;
    while (!cancellationToken.IsCancellationRequested()) {
        auto inputSource = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
        // Cancellation comes back as true instead of an exception, so control still reaches the
        // release below.
        if (co_await platform::SuppressCancellationThrow(WaitForInput(inputSource.Token()))) break;
        // A click on another button just starts the next wait.
        if (_lastClick && ProcessUserInput(*_lastClick, cancellationToken)) {
            pausePressed = true;
            break;
        }
    }
    animationSource.Cancel();
    // The pause exit releases like the cancellation exit; otherwise the heartbeat, the ducked
    // music and the overlay would outlive the warning and a later drop would start a second one.
    if (pausePressed) {
        // A source cancelled in advance hands HideScreen the same kind of token it gets on the
        // cancellation exit.
        platform::CancellationTokenSource hideAtOnce;
        hideAtOnce.Cancel();
        co_await Release(hideAtOnce.Token());
    } else {
        co_await Release(cancellationToken);
    }
}

platform::Task<> GameStateHeartbeatWarning::Release(platform::CancellationToken cancellationToken) {
    // Comes before the awaited hide, so the beat stops and the music starts to return while the
    // overlay is still going.
    StopHeartbeatSystem();
    if (auto* screen = _screen.Get()) {
        co_await screen->HideScreen(cancellationToken);
        _screenSystem->DisposeScreen(_screen.Get());
    }
    _clickSubscription.Dispose();
}

// Only the overlay is paused here; the heartbeat loop follows scaled time instead.
void GameStateHeartbeatWarning::OnSuspend() {
    if (auto* screen = _screen.Get()) screen->PauseAnimation();
}

void GameStateHeartbeatWarning::OnResume() {
    if (auto* screen = _screen.Get()) screen->ResumeAnimation();
}

platform::Task<> GameStateHeartbeatWarning::WaitForInput(platform::CancellationToken cancellationToken) {
    // Drops the previous click, which would otherwise complete the new wait at once.
    _lastClick.reset();
    auto tapped = platform::WaitUntil([this] { return _lastClick.has_value(); }, platform::Phase::Update,
                                      std::move(cancellationToken));
    co_await tapped;
}

bool GameStateHeartbeatWarning::ProcessUserInput(const ButtonClickedMessage& message, platform::CancellationToken) {
    return message.buttonName == ButtonNames::QUORVEX_PAUSE_BUTTON;
}

platform::Task<> GameStateHeartbeatWarning::PlayHeartbeatWarningAnimation(platform::CancellationToken cancellationToken) {
    if (auto* screen = _screen.Get()) co_await screen->PlayHeartbeatWarningAnimation(cancellationToken);
}

void GameStateHeartbeatWarning::StartHeartbeatSystem(platform::CancellationToken cancellationToken) {
    // Ducks to 0.08 with no fade; StopHeartbeatSystem goes back to 1.0 over 0.5 s.
    _heartbeatModeHandler->Invoke(SetHeartbeatModeRequest{true, DUCKED_MUSIC_VOLUME, 0.0f});
    _heartbeatCts.emplace();
    // Either StopHeartbeatSystem or the state's token can end the loop.
    auto loopSource = platform::CancellationTokenSource::CreateLinkedTokenSource({_heartbeatCts->Token(), cancellationToken});
    TaskExtensions::ForgetQuietly(DoHeartbeatLoop(loopSource.Token()), ForgetContexts::GameStateHeartbeatWarning2);
}

void GameStateHeartbeatWarning::StopHeartbeatSystem() {
    // Without a running heartbeat there is nothing to cancel, and the music is still restored.
    if (_heartbeatCts) {
        _heartbeatCts->Cancel();
        _heartbeatCts.reset();
    }
    _heartbeatModeHandler->Invoke(SetHeartbeatModeRequest{false, 1.0f, MUSIC_RESTORE_SECONDS});
}

platform::Task<> GameStateHeartbeatWarning::DoHeartbeatLoop(platform::CancellationToken cancellationToken) {
    // The first beat comes at once and the next ones after 1.5 s and 3 s of game time. The delay
    // is scaled, so at half speed the beats lie 3 s apart in real time.
    while (!cancellationToken.IsCancellationRequested()) {
        _playSoundHandler->Invoke(PlaySoundRequest{AudioNames::PLAYER_HEARTBEAT, 0, 0, cancellationToken});
        _hapticHandler->Invoke(
            HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::PlayerHeartbeat, 0, cancellationToken});
        co_await platform::Delay(HEARTBEAT_INTERVAL_SECONDS, platform::DelayType::Scaled, cancellationToken);
    }
}

}  // namespace quorvex

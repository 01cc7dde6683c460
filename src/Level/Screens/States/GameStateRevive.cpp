/*
 * Offers a revive and writes the player's decision into the result object shared through the
 * context. OnRun clears the decision and subscribes to clicks, which are kept one at a time in
 * _lastClick. RunScreen shows the offer, then waits for a click, passes it to ProcessUserInput and
 * repeats until that answers true or the run is cancelled. Giving up and paying with tokens are
 * settled there directly, while an advertisement goes through WatchAd, which closes the screen
 * only on success.
 */
#include "Level/Screens/States/GameStateRevive.h"

#include <string>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Level/Screens/ReviveScreen.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/TaskExtensions.h"
#include "platform/input/Input.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

GameStateRevive::GameStateRevive(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                                 std::shared_ptr<AnalyticsHandler> analyticsHandler,
                                 std::shared_ptr<HapticHandler> hapticHandler,
                                 std::shared_ptr<UICameraHandler> uiCameraHandler,
                                 std::shared_ptr<UIRootHandler> uiRootHandler,
                                 std::shared_ptr<IAdSystemRequests> adSystemRequests,
                                 std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource,
                                 std::shared_ptr<IBusySpinnerSystem> busySpinnerSystem)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _analyticsHandler(std::move(analyticsHandler)),
      _hapticHandler(std::move(hapticHandler)),
      _uiCameraHandler(std::move(uiCameraHandler)),
      _uiRootHandler(std::move(uiRootHandler)),
      _adSystemRequests(std::move(adSystemRequests)),
      _globalDataSource(std::move(globalDataSource)),
      _busySpinnerSystem(std::move(busySpinnerSystem)) {}

void GameStateRevive::Report(const char* eventName, AnyMap properties) {
    if (_analyticsHandler) _analyticsHandler->Invoke(AnalyticsReportEventRequest{eventName, std::move(properties), false});
}

void GameStateRevive::Haptic() {
    _hapticHandler->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {}});
}

bool GameStateRevive::IsAdLoaded() {
    // The ad interface serves several request types; the cast picks the handler whose Invoke is
    // meant. WatchAd does the same for showing an advertisement.
    return static_cast<platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse>&>(
               *_adSystemRequests)
        .Invoke({})
        .isAdLoaded;
}

platform::Vector2 GameStateRevive::GetUIClickPosition() const {
    auto root = _uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform;
    auto camera = _uiCameraHandler->Invoke({}).camera;
    auto* rect = dynamic_cast<platform::RectTransform*>(root.Get());
    // A null root and a root that is not a RectTransform both give a null rect here. The raw
    // pointer position then stands in for the converted one.
    if (!rect || camera.IsNull()) return platform::Input::pointerPosition();
    return UiRectExtension::TransformScreenPosToUIPos(*rect, platform::Input::pointerPosition(), *camera);
}

platform::Task<> GameStateRevive::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    _result = context().result;
    // Cleared before anything can fail, so a run that ends without a decision, for instance
    // because no screen was made, leaves both flags false.
    _result->didPlayerRevive = false;
    _result->didPlayerRefuseRevive = false;
    // Drops a click kept from an earlier run, which would otherwise be handled as soon as the
    // screen is up.
    _lastClick.reset();
    _clickSubscription =
        _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastClick = message; });
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        _clickSubscription.Dispose();
        throw;
    }
    _clickSubscription.Dispose();
}

platform::Task<> GameStateRevive::RunScreen(platform::CancellationToken cancellationToken) {
    _screen = _screenSystem->CreateScreen<ReviveScreen>();
    if (_screen.IsNull()) co_return;
    Haptic();
    Report("revive screen opened", {});
    const Context& ctx = context();
    _screen->SetTokenBalance(ctx.reviveTokenBalance);
    // An exact balance is enough: 3 tokens of 3 enable the button, 2 of 3 do not. ProcessUserInput
    // applies the same limit again when the button is tapped.
    _screen->SetTokenButtonState(ctx.reviveTokenBalance >= ctx.reviveTokenRequired);
    _screen->SetAdButtonState(IsAdLoaded());
    co_await _screen->Show(cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        try {
            co_await platform::WaitUntil([this] { return _lastClick.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation while waiting is not passed on from here; control goes on to the
            // clean-up below the loop.
            break;
        }
        // Copied, because the subscription may overwrite _lastClick while this tap is still being
        // processed.
        ButtonClickedMessage tap = *_lastClick;
        const bool close = co_await ProcessUserInput(std::move(tap), cancellationToken);
        // Cleared after processing, not before, so taps made meanwhile, such as during an
        // advertisement, are dropped. Without the reset the next wait would end at once on the
        // same tap.
        _lastClick.reset();
        if (close) break;
    }
    // Ends the clicks before the hide animation starts. The calls in OnRun cover the paths that
    // leave this method earlier.
    _clickSubscription.Dispose();
    // The screen may have gone during the waits above, so it is checked again before use.
    if (!_screen.IsNull() && !_screen->IsDestroyed()) {
        co_await _screen->Hide(cancellationToken);
        _screenSystem->DisposeScreen(_screen.Get());
    }
}

platform::Task<bool> GameStateRevive::ProcessUserInput(ButtonClickedMessage message,
                                                        platform::CancellationToken cancellationToken) {
    const Context& ctx = context();
    if (message.buttonName == "LoseProgressButton") {
        Report("revive screen option chosen", AnyMap{{"revive option", std::string("closed")}});
        Haptic();
        _result->didPlayerRevive = false;
        _result->didPlayerRefuseRevive = true;
        co_return true;
    }
    if (message.buttonName == "WatchAdButton") {
        const platform::Vector2 tap = GetUIClickPosition();
        if (!IsAdLoaded()) {
            Haptic();
            // Not awaited: the text plays on while the loop already waits for the next tap. The
            // same holds for the token text below.
            TaskExtensions::ForgetQuietly(_screen->PlayAdNotAvailableFlyText(tap.x, cancellationToken),
                                   ForgetContexts::ReviveScreen1);
            co_return false;
        }
        co_return co_await WatchAd(cancellationToken);
    }
    if (message.buttonName == "UseTokenButton") {
        if (ctx.reviveTokenBalance < ctx.reviveTokenRequired) {
            const platform::Vector2 tap = GetUIClickPosition();
            TaskExtensions::ForgetQuietly(_screen->PlayNotEnoughTokensFlyText(tap.x, cancellationToken),
                                   ForgetContexts::ReviveScreen2);
            Haptic();
            co_return false;
        }
        Report("revive screen option chosen", AnyMap{{"revive option", std::string("spend tokens")}});
        Haptic();
        _result->didPlayerRevive = true;
        co_return true;
    }
    // Clicks from buttons not named above are ignored and the screen stays open.
    co_return false;
}

platform::Task<bool> GameStateRevive::WatchAd(platform::CancellationToken cancellationToken) {
    Report("revive screen option chosen", AnyMap{{"revive option", std::string("watch ad")}});
    // Read for each advertisement, so the timeout follows the data as it is at the time of the
    // tap.
    const float timeout = _globalDataSource->GetData(0).noAdTimeoutSeconds;
    auto response = static_cast<platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>&>(
                        *_adSystemRequests)
                        .Invoke(ShowRewardAdTaskRequest(timeout, cancellationToken, {}));
    // Shown only after the request was made, so an exception from the request itself cannot leave
    // the spinner on screen.
    _busySpinnerSystem->Show();
    AdResponse outcome;
    // The spinner goes whichever way the advertisement ends; its failure then goes on.
    try {
        outcome = co_await response.ShowRewardAdTask;
    } catch (...) {
        _busySpinnerSystem->Hide();
        // Goes up through ProcessUserInput and RunScreen to OnRun, which drops the subscription
        // and lets the state fail.
        throw;
    }
    _busySpinnerSystem->Hide();
    // Any status other than Success counts as no revive, whatever the reason.
    if (outcome.statusCode == AdStatusCode::Success) {
        Haptic();
        _result->didPlayerRevive = true;
        _result->didUseAd = true;
        co_return true;
    }
    _result->didPlayerRevive = false;
    _result->didPlayerRefuseRevive = true;
    // False keeps the loop in RunScreen going, so the screen stays up for another tap.
    co_return false;
}

}  // namespace quorvex

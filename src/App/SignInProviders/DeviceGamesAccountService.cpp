/*
 * Signs in with the device's games account through the kit's callbacks and remembers the outcome
 * in _localPlayer. A non-manual LogIn starts the kit once, waits for _isAuthenticating to fall and
 * reads the result the callback left. Later calls answer from the remembered player without
 * starting the kit. Callbacks that arrive while no LogIn is waiting are published as unexpected
 * state changes instead.
 */
#include "App/SignInProviders/DeviceGamesAccountService.h"

#include "platform/kits/KitDelivery.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Closes the timing sample when the coroutine's locals are destroyed, so each co_return in LogIn
// ends the measurement without its own call. A null sample is allowed, for when there is no timing
// service.
struct SampleScope {
    std::shared_ptr<ITimingSample> sample;
    ~SampleScope() {
        if (sample) sample->Dispose();
    }
};

}  // namespace

// The blank test reads playerId before the next initialiser moves it away. Members initialise in
// declaration order, so IsAuthenticated has to stay declared ahead of GamePlayerID.
LocalGamesPlayer::LocalGamesPlayer(std::string playerId, bool persistent)
    : IsAuthenticated(!StringExtension::IsBlank(playerId)), GamePlayerID(std::move(playerId)), IsPersistent(persistent) {}

// Opens a sample and disposes it at once: it marks that an event happened, not how long it took.
void DeviceGamesAccountService::Trace(const std::string& name) {
    if (!_deps.timing) return;
    if (auto sample = _deps.timing->Trace("GameCenter", name)) sample->Dispose();
}

Task<int32_t> DeviceGamesAccountService::ShowLoginDialog(std::string button, std::string title, std::string body, CancellationToken token) {
    // All three texts are fetched in one batch and then looked up by their localization key.
    auto texts = _deps.localization->Invoke(LocalizedBatchRequest{{button, title, body}}).results;
    ShowDialogRequest request;
    request.header = texts[title];
    request.text = texts[body];
    request.buttonText = texts[button];
    request.showCloseButton = false;
    request.cancellationToken = token;
    // Not a coroutine itself: it hands the dialog's own task to the caller, which awaits it.
    return _deps.dialog->Invoke(request).resultTask;
}

Task<SocialLoginAnswer> DeviceGamesAccountService::LogIn(SocialLoginData logInData, CancellationToken token) {
    SampleScope sample{_deps.timing ? _deps.timing->Trace("GameCenter", "LogIn") : nullptr};
    if (_isAuthenticating) {
        GameLogger::LogInformation("[DeviceGamesAccountService] LogIn already in progress, skipping...");
        co_return SocialLoginAnswer{SocialLoginResult::AuthenticationAlreadyInProgress, {}, {}};
    }
    const auto* data = std::get_if<GamecenterLogInData>(&logInData);
    // A manual login does not reach the kit. It shows an explanatory dialog, waits for its task
    // and reports UserCancelled, even if a player is already signed in.
    if (data && data->loginMethod == SocialLoginMethod::MANUAL_LOGIN) {
        co_await ShowLoginDialog("GENERIC.OK", "SOCIAL.LOGIN.GAMECENTER.MANUAL.TITLE", "SOCIAL.LOGIN.GAMECENTER.MANUAL.BODY", token);
        co_return SocialLoginAnswer{SocialLoginResult::UserCancelled, {}, {}};
    }
    // A remembered failure counts too: after one cancelled attempt _localPlayer holds a blank id,
    // so the next non-manual LogIn returns UserCancelled straight away.
    if (_localPlayer) {
        if (_localPlayer->IsAuthenticated) co_return SocialLoginAnswer{SocialLoginResult::Success, _localPlayer->GamePlayerID, {}};
        co_return SocialLoginAnswer{SocialLoginResult::UserCancelled, {}, {}};
    }
    // Keeps the service alive while suspended, as the wait's predicate uses a raw this; the kit's
    // callbacks hold only a weak reference.
    auto keepAlive = shared_from_this();
    // Set before the kit call, so that a callback answering immediately is not overwritten and the
    // wait can end.
    _isAuthenticating = true;
    _loginResult = SocialLoginResult::UnhandledError;
    std::weak_ptr<DeviceGamesAccountService> weak = weak_from_this();
    _deps.kit->GCAuthenticate(
        [weak](bool isAuthenticated, std::string playerId, bool isPersistent) {
            platform::KitDelivery::FromAnyThread([weak, isAuthenticated, playerId = std::move(playerId), isPersistent]() mutable {
                GameLogger::LogDebug(std::string("[DeviceGamesAccountService] OnGCAuthDone auth ") + (isAuthenticated ? "True" : "False") +
                                     " player " + playerId + " persistent " + (isPersistent ? "True" : "False"));
                auto self = weak.lock();
                if (!self) return;
                if (isAuthenticated) self->OnAuthSuccess(std::move(playerId), isPersistent);
                else self->OnAuthCancelled();
            });
        },
        [weak](std::string message) {
            platform::KitDelivery::FromAnyThread([weak, message = std::move(message)]() mutable {
                GameLogger::LogDebug("[DeviceGamesAccountService] OnGCAuthError");
                if (auto self = weak.lock()) self->OnAuthError(std::move(message));
            });
        });
    co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return !_isAuthenticating; }, token));
    // Cancellation wins over any result. The kit request itself is not stopped, so its callback
    // may still fill _localPlayer later.
    if (token.IsCancellationRequested()) {
        _isAuthenticating = false;
        GameLogger::LogInformation("[DeviceGamesAccountService] Log in task cancelled through external cancellation token...");
        co_return SocialLoginAnswer{SocialLoginResult::TaskCancelled, {}, {}};
    }
    _isAuthenticating = false;
    if (_loginResult == SocialLoginResult::Success && _localPlayer && _localPlayer->IsAuthenticated)
        co_return SocialLoginAnswer{SocialLoginResult::Success, _localPlayer->GamePlayerID, {}};
    co_return SocialLoginAnswer{_loginResult, {}, {}};
}

void DeviceGamesAccountService::OnAuthSuccess(std::string playerId, bool isPersistent) {
    Trace("OnAuthSuccess");
    // Replaces the earlier player, whatever it was. A blank id makes it unauthenticated, so a
    // reported success without an id becomes UserCancelled on the next line.
    _localPlayer.emplace(std::move(playerId), isPersistent);
    _loginResult = _localPlayer->IsAuthenticated ? SocialLoginResult::Success : SocialLoginResult::UserCancelled;
    if (!_isAuthenticating && _deps.stateChanges)
        _deps.stateChanges->Publish(UnexpectedSocialLoginStateChange{SocialLoginType::GameCenter, _localPlayer->IsAuthenticated});
    // Lowered after the publish test, which needs to know whether a LogIn was waiting, and after
    // the result that LogIn will read.
    _isAuthenticating = false;
}

void DeviceGamesAccountService::OnAuthCancelled() {
    Trace("OnAuthCancelled");
    // Stores a blank player instead of leaving the optional empty, which is what makes later
    // sign-ins skip the kit.
    _localPlayer.emplace(std::string(), false);
    _loginResult = SocialLoginResult::UserCancelled;
    if (!_isAuthenticating && _deps.stateChanges)
        _deps.stateChanges->Publish(UnexpectedSocialLoginStateChange{SocialLoginType::GameCenter, false});
    _isAuthenticating = false;
}

void DeviceGamesAccountService::OnAuthError(std::string message) {
    // The message goes into the trace name only; the caller sees an error as UserCancelled, just
    // like a cancellation.
    Trace("OnAuthError: " + message);
    _localPlayer.emplace(std::string(), false);
    _loginResult = SocialLoginResult::UserCancelled;
    if (!_isAuthenticating && _deps.stateChanges)
        _deps.stateChanges->Publish(UnexpectedSocialLoginStateChange{SocialLoginType::GameCenter, false});
    _isAuthenticating = false;
}

}  // namespace quorvex

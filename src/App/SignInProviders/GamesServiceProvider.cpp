/*
 * Signs in to the games service in two stages: the kit authenticates the user, then the
 * authorization code it supplies is used for the player-authentication sign-in. LogIn tries
 * silently first and, for a manual login, goes on to an interactive attempt. Kit callbacks report
 * through OnAuthenticated and OnAuthorizationCode, which fill in the fields and lower the flags
 * that LogIn and FinishSignIn wait on. The social id becomes pending only when both stages have
 * succeeded.
 */
#include "App/SignInProviders/GamesServiceProvider.h"

#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/kits/KitDelivery.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::AuthenticationMode;
using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::SignInStatus;
using platform::Task;

namespace {

// Names a result for the log. The switch has no default, so a compiler can warn when a new
// enumerator lacks a case; a value outside the enum falls through to "Unknown".
const char* ResultName(SocialLoginResult result) {
    switch (result) {
        case SocialLoginResult::Success: return "Success";
        case SocialLoginResult::UserCancelled: return "UserCancelled";
        case SocialLoginResult::PluginInternalError: return "PluginInternalError";
        case SocialLoginResult::TaskCancelled: return "TaskCancelled";
        case SocialLoginResult::UnhandledError: return "UnhandledError";
        case SocialLoginResult::AuthenticationAlreadyInProgress: return "AuthenticationAlreadyInProgress";
        case SocialLoginResult::ServiceUnavailable: return "ServiceUnavailable";
        case SocialLoginResult::UnsupportedAuthType: return "UnsupportedAuthType";
        case SocialLoginResult::ServerError: return "ServerError";
    }
    return "Unknown";
}

}  // namespace

GamesServiceProvider::GamesServiceProvider(std::shared_ptr<platform::IGamesServiceKit> kit,
                                           std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication)
    : _kit(std::move(kit)), _playerAuthentication(std::move(playerAuthentication)) {}

Task<> GamesServiceProvider::Initialize() {
    _kit->Activate();
    _isInitialized = true;
    co_return;
}

bool GamesServiceProvider::IsLoggedIn() { return !StringExtension::IsBlank(_googleId); }

// Needs both the flag and a non-blank id; the flag is raised at the end of FinishSignIn and
// dropped by SignOut.
bool GamesServiceProvider::HasPendingSocialId() const { return _hasPendingSocialId && !StringExtension::IsBlank(_pendingSocialId); }

// Logs whether a token is present, never its value. The result is empty before a code arrives and
// after SignOut.
std::string GamesServiceProvider::GetAuthToken() const {
    GameLogger::LogInformation(std::string("[GamesServiceProvider] GetAuthToken() called. Token available: ") +
                               (googlePlayToken.empty() ? "✗ No" : "✓ Yes"));
    return googlePlayToken;
}

// Forgets the ids and the code held here without calling either kit, so it finishes at once,
// ignores its token and reports Success.
Task<SocialLoginResult> GamesServiceProvider::SignOut(CancellationToken) {
    _googleId.clear();
    _pendingSocialId.clear();
    _hasPendingSocialId = false;
    googlePlayToken.clear();
    co_return SocialLoginResult::Success;
}

// Used for both silent and interactive attempts. It returns without waiting; the outcome comes
// back through OnAuthenticated, and the weak reference lets a late callback find the provider
// gone.
void GamesServiceProvider::StartAuthentication(AuthenticationMode mode) {
    std::weak_ptr<GamesServiceProvider> weak = weak_from_this();
    _kit->Authenticate(mode, [weak](SignInStatus status) {
        platform::KitDelivery::FromAnyThread([weak, status] {
            if (auto self = weak.lock()) self->OnAuthenticated(status);
        });
    });
}

// Records the kit's verdict, and on success also the user id and a request for the authorization
// code. A status without a case leaves _loginResult as it was, yet still ends the wait.
void GamesServiceProvider::OnAuthenticated(SignInStatus status) {
    GameLogger::LogInformation(platform::Format("[{0}] {1}() -> {2}: {3}", "GamesServiceProvider", "OnAuthenticated", "signInStatus",
                                                platform::SignInStatusName(status)));
    switch (status) {
        case SignInStatus::Canceled:
            GameLogger::LogInformation("[GamesServiceProvider] The user has cancelled the authentication or he is not authenticated.");
            _loginResult = SocialLoginResult::UserCancelled;
            break;
        case SignInStatus::InternalError: _loginResult = SocialLoginResult::PluginInternalError; break;
        case SignInStatus::Success: {
            _loginResult = SocialLoginResult::Success;
            _googleId = _kit->GetUserId();
            // Raised before the request, so that a code delivered immediately can lower it again
            // and FinishSignIn does not wait for one that has already come.
            _isWaitingForToken = true;
            std::weak_ptr<GamesServiceProvider> weak = weak_from_this();
            _kit->RequestServerSideAuthCode(true, [weak](std::string code) {
                platform::KitDelivery::FromAnyThread([weak, code = std::move(code)]() mutable {
                    if (auto self = weak.lock()) self->OnAuthorizationCode(std::move(code));
                });
            });
            GameLogger::LogInformation("[GamesServiceProvider] GooglePlayServices id: " + _googleId);
            break;
        }
    }
    // Comes after the switch so that a waiting LogIn resumes with the result, the id and the token
    // flag already in place.
    _isAuthenticating = false;
}

// An empty code ends the wait as well; FinishSignIn then sees the empty token and fails without
// running into its time limit.
void GamesServiceProvider::OnAuthorizationCode(std::string code) {
    GameLogger::LogInformation(std::string("[GamesServiceProvider] Received authorization code: ") + (code.empty() ? "✗ Failed" : "✓ Success"));
    googlePlayToken = std::move(code);
    _isWaitingForToken = false;
}

// Common ending for a cancellation noticed in LogIn or FinishSignIn: it lowers the flag so that a
// new LogIn is accepted.
SocialLoginAnswer GamesServiceProvider::Cancelled() {
    _isAuthenticating = false;
    GameLogger::LogInformation("[GamesServiceProvider] Log in task cancelled through external cancellation token...");
    return {SocialLoginResult::TaskCancelled, {}, {}};
}

Task<SocialLoginAnswer> GamesServiceProvider::LogIn(SocialLoginData logInData, CancellationToken token) {
    if (_isAuthenticating) {
        GameLogger::LogInformation("[GamesServiceProvider] LogIn already in progress, skipping...");
        co_return SocialLoginAnswer{SocialLoginResult::AuthenticationAlreadyInProgress, {}, {}};
    }
    const auto* google = std::get_if<GoogleLogInData>(&logInData);
    if (!google) {
        GameLogger::LogError("[GamesServiceProvider] Wrong data type given to google login method! Aborting...");
        co_return SocialLoginAnswer{SocialLoginResult::UnhandledError, {}, {}};
    }
    const SocialLoginMethod method = google->loginMethod;
    // Holds the provider alive through every suspension below, since the wait predicates use a raw
    // this.
    auto keepAlive = shared_from_this();
    // Clears the id of an earlier sign-in, which could otherwise pass the success checks below.
    _googleId.clear();
    _isAuthenticating = true;
    _loginResult = SocialLoginResult::UnhandledError;
    bool manualStarted = false;
    StartAuthentication(AuthenticationMode::Silent);

    // Runs at most two rounds. For a manual login whose silent attempt fails, the first round
    // raises the flag again and starts the interactive attempt, and the second waits for it. If
    // that fails too, manualStarted is already true, the flag stays low and the loop ends. Other
    // methods leave after one round.
    while (!token.IsCancellationRequested() && _isAuthenticating) {
        co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return !_isAuthenticating; }, token));
        if (token.IsCancellationRequested()) co_return Cancelled();
        // Success alone is not enough: the kit must also have given a user id.
        if (_loginResult == SocialLoginResult::Success && !StringExtension::IsBlank(_googleId)) break;
        if (method == SocialLoginMethod::MANUAL_LOGIN && !manualStarted) {
            _isAuthenticating = true;
            GameLogger::LogInformation("[GamesServiceProvider] Can not automatically authenticate, triggering manual authentication...");
            StartAuthentication(AuthenticationMode::Interactive);
            manualStarted = true;
        }
    }

    if (_loginResult == SocialLoginResult::UserCancelled) {
        // Not awaited: its outcome reaches the provider's state through the callback later.
        _isAuthenticating = true;
        StartAuthentication(AuthenticationMode::Interactive);
    }
    if (_loginResult == SocialLoginResult::Success && !StringExtension::IsBlank(_googleId)) co_return co_await FinishSignIn(token);
    _isAuthenticating = false;
    GameLogger::LogWarning(platform::Format("[{0}] Log in failed with result: {1}", "GamesServiceProvider", ResultName(_loginResult)));
    co_return SocialLoginAnswer{_loginResult, {}, {}};
}

// The player-authentication sign-in needs the authorisation code, which arrives in a callback of
// its own after the sign-in; without one (or when it is refused) the sign-in fails as an answer.
Task<SocialLoginAnswer> GamesServiceProvider::FinishSignIn(CancellationToken token) {
    if (_isWaitingForToken) {
        // The linked source fires on the caller's cancellation or at the time limit, whichever is
        // first. Asking the original token afterwards separates the two: the caller's cancellation
        // becomes TaskCancelled, while a timeout leaves _isWaitingForToken set and becomes
        // PluginInternalError below.
        auto limit = CancellationTokenSource::CreateLinkedTokenSource({token});
        limit.CancelAfter(AUTH_CODE_WAIT_SECONDS);
        co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return !_isWaitingForToken; }, limit.Token()));
        if (token.IsCancellationRequested()) co_return Cancelled();
    }
    if (_isWaitingForToken || googlePlayToken.empty()) {
        _isAuthenticating = false;
        GameLogger::LogWarning("[GamesServiceProvider] No authorization code for the player-authentication sign-in");
        co_return SocialLoginAnswer{SocialLoginResult::PluginInternalError, {}, {}};
    }
    // A refusal arrives as an exception and is turned into an answer here, so callers of LogIn
    // handle it like other failed results.
    try {
        co_await _playerAuthentication->SignInWithAuthCodeAsync(googlePlayToken);
    } catch (const std::exception& error) {
        _isAuthenticating = false;
        GameLogger::LogWarning("[GamesServiceProvider] The player-authentication sign-in was refused: " +
                               platform::MessageOf(error));
        co_return SocialLoginAnswer{SocialLoginResult::PluginInternalError, {}, {}};
    }
    // Reached only once the player-authentication sign-in has been accepted, so a refused or
    // timed-out attempt does not offer a new pending id.
    _pendingSocialId = _googleId;
    _isAuthenticating = false;
    _hasPendingSocialId = true;
    co_return SocialLoginAnswer{_loginResult, _googleId, {}};
}

}  // namespace quorvex

/*
 * Turns the kit's callback-style sign-in into an awaitable answer. LogIn raises _isAuthenticating,
 * starts the kit request and suspends until a callback lowers the flag, then builds its answer
 * from _loginResult and _userID. The callbacks therefore write those two fields before they lower
 * the flag.
 */
#include "App/SignInProviders/AccountSignInService.h"

#include "platform/kits/KitDelivery.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

}  // namespace

bool AccountSignInService::IsLoggedIn() { return !StringExtension::IsBlank(_userID); }

Task<SocialLoginAnswer> AccountSignInService::LogIn(SocialLoginData logInData, CancellationToken token) {
    if (_isAuthenticating) {
        GameLogger::LogInformation("[AccountSignInService] LogIn already in progress, skipping...");
        co_return SocialLoginAnswer{SocialLoginResult::AuthenticationAlreadyInProgress, {}, {}};
    }
    // Tested before the data type, so a known user id gives Success whatever kind of data was
    // passed.
    if (!StringExtension::IsBlank(_userID)) co_return SocialLoginAnswer{SocialLoginResult::Success, _userID, {}};
    const auto* data = std::get_if<AppleLogInData>(&logInData);
    if (!data) co_return SocialLoginAnswer{SocialLoginResult::UnhandledError, {}, {}};
    // The coroutine holds its own reference across the suspension, because the wait below reads
    // members through a raw this.
    auto keepAlive = shared_from_this();
    // Raised before the kit is called: a callback delivered at once would otherwise lower the flag
    // first, and the wait would never end.
    _isAuthenticating = true;
    _loginResult = SocialLoginResult::UnhandledError;
    // The kit's callbacks hold the service weakly, so a late one after its destruction does
    // nothing.
    std::weak_ptr<AccountSignInService> weak = weak_from_this();
    // Callbacks may come from the platform's thread: the provider's fields change on the main thread.
    auto done = [weak](std::string userId) {
        platform::KitDelivery::FromAnyThread([weak, userId = std::move(userId)]() mutable {
            if (auto self = weak.lock()) self->OnAuthSuccess(std::move(userId));
        });
    };
    auto error = [weak](std::string message) {
        platform::KitDelivery::FromAnyThread([weak, message = std::move(message)]() mutable {
            if (auto self = weak.lock()) self->OnAuthError(std::move(message));
        });
    };
    // Manual login asks the kit to authenticate; other methods check the user id supplied in the
    // data.
    if (data->loginMethod == SocialLoginMethod::MANUAL_LOGIN) _kit->ALAuthenticate(done, error);
    else _kit->ALCheckAuth(data->appleUserID, done, error);
    co_await platform::SuppressCancellationThrow(platform::WaitUntil([this] { return !_isAuthenticating; }, token));
    // The wait swallows the cancellation exception, so the token has to be asked here why it
    // ended. A success arriving after this point still stores the id, and the next LogIn answers
    // from it.
    if (token.IsCancellationRequested()) {
        _isAuthenticating = false;
        GameLogger::LogInformation("[AccountSignInService] Log in task cancelled through external cancellation token...");
        co_return SocialLoginAnswer{SocialLoginResult::TaskCancelled, {}, {}};
    }
    if (_loginResult == SocialLoginResult::Success && !StringExtension::IsBlank(_userID)) co_return SocialLoginAnswer{SocialLoginResult::Success, _userID, {}};
    co_return SocialLoginAnswer{_loginResult, {}, {}};
}

void AccountSignInService::OnAuthSuccess(std::string userId) {
    _userID = std::move(userId);
    // A success callback with a blank id counts as a cancelled login.
    _loginResult = StringExtension::IsBlank(_userID) ? SocialLoginResult::UserCancelled : SocialLoginResult::Success;
    _isAuthenticating = false;
}

void AccountSignInService::OnAuthError(std::string) {
    _userID.clear();
    _loginResult = SocialLoginResult::UserCancelled;
    // Already on the main thread here, so the publication needs no hop of its own.
    if (!_isAuthenticating && _stateChanges) _stateChanges->Publish(UnexpectedSocialLoginStateChange{SocialLoginType::Apple, false});
    // Lowered last, because the test above uses the flag to tell a failed LogIn, which its caller
    // hears about, from an error nobody is awaiting.
    _isAuthenticating = false;
}

}  // namespace quorvex

/*
 * Holds the state of one platform-account sign-in at a time and answers queries about it from
 * memory. Being signed in means nothing more than a non-blank _userID. The object must be owned by
 * a shared_ptr, since LogIn calls shared_from_this.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/kits/signin/IAppleSignInKit.h"
#include "platform/messaging/IPublisher.h"

#include "App/SignInProviders/ISocialLoginService.h"
#include "Messages/Social/LoginManagement.h"

namespace quorvex {

// Sign-in with the platform account. A stored user id answers every later sign-in without asking the platform.
class AccountSignInService final : public ISocialLoginService, public std::enable_shared_from_this<AccountSignInService> {
public:
    AccountSignInService(std::shared_ptr<platform::IAppleSignInKit> kit,
                      std::shared_ptr<platform::IPublisher<UnexpectedSocialLoginStateChange>> stateChanges)
        : _kit(std::move(kit)), _stateChanges(std::move(stateChanges)) {}

    platform::Task<> Initialize() override { co_return; }
    bool IsServiceAvailable() override { return _kit->ALAvailable(); }
    bool DoesSupportLoginMethod(SocialLoginMethod method) override { return method == SocialLoginMethod::MANUAL_LOGIN; }
    bool IsLoggedIn() override;
    std::string GetSocialId() override { return _userID; }
    bool DoesSupportSignOut() override { return false; }
    platform::Task<SocialLoginAnswer> LogIn(SocialLoginData logInData, platform::CancellationToken token) override;

private:
    void OnAuthSuccess(std::string userId);
    void OnAuthError(std::string message);

    std::shared_ptr<platform::IAppleSignInKit> _kit;
    // May be null, in which case unexpected state changes go unpublished.
    std::shared_ptr<platform::IPublisher<UnexpectedSocialLoginStateChange>> _stateChanges;
    std::string _userID;
    // True while a LogIn waits for the kit; a second LogIn in that time is turned away with
    // AuthenticationAlreadyInProgress.
    bool _isAuthenticating = false;
    // Outcome of the latest attempt, reset to UnhandledError whenever a new kit request starts.
    SocialLoginResult _loginResult = SocialLoginResult::UnhandledError;
};

}  // namespace quorvex

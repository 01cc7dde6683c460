#pragma once

#include <memory>
#include <string>

#include "platform/kits/signin/IGamesServiceKit.h"
#include "platform/kits/signin/IPlayerAuthenticationKit.h"

#include "App/SignInProviders/ISocialLoginService.h"

namespace quorvex {

// The Android games service, the one provider that signs in for real, followed by the online
// player-authentication sign-in with the games service's authorisation code.
class GamesServiceProvider final : public ISocialLoginService, public std::enable_shared_from_this<GamesServiceProvider> {
public:
    // How long a successful sign-in waits for the authorisation code, in unscaled seconds.
    static constexpr double AUTH_CODE_WAIT_SECONDS = 10.0;

    GamesServiceProvider(std::shared_ptr<platform::IGamesServiceKit> kit,
                         std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication);

    platform::Task<> Initialize() override;
    bool IsServiceAvailable() override { return _isInitialized; }
    bool DoesSupportLoginMethod(SocialLoginMethod) override { return true; }
    bool IsLoggedIn() override;
    std::string GetSocialId() override { return _googleId; }
    bool DoesSupportSignOut() override { return true; }
    platform::Task<SocialLoginAnswer> LogIn(SocialLoginData logInData, platform::CancellationToken token) override;

    platform::Task<SocialLoginResult> SignOut(platform::CancellationToken token);
    bool HasPendingSocialId() const;
    std::string GetAuthToken() const;
    bool DoesSupportAutoAuth() const { return true; }
    bool isAuthenticating() const { return _isAuthenticating; }

private:
    // Kit callbacks may come from a worker thread; they are applied on the main thread, in the
    // next frame's deliveries, so the fields below are only ever touched there.
    void StartAuthentication(platform::AuthenticationMode mode);
    void OnAuthenticated(platform::SignInStatus status);
    void OnAuthorizationCode(std::string code);
    platform::Task<SocialLoginAnswer> FinishSignIn(platform::CancellationToken token);
    SocialLoginAnswer Cancelled();

    std::shared_ptr<platform::IGamesServiceKit> _kit;
    std::shared_ptr<platform::IPlayerAuthenticationKit> _playerAuthentication;
    bool _isAuthenticating = false;
    std::string _googleId;
    SocialLoginResult _loginResult = SocialLoginResult::UnhandledError;
    bool _isInitialized = false;
    bool _hasPendingSocialId = false;
    std::string _pendingSocialId;
    std::string googlePlayToken;
    bool _isWaitingForToken = false;
};

}  // namespace quorvex

#pragma once

#include "App/SignInProviders/ISocialLoginService.h"

namespace quorvex {

// A provider the game keeps a slot for: never available, so the registry never signs in with it.
class SocialNetworkService final : public ISocialLoginService {
public:
    platform::Task<> Initialize() override { co_return; }
    bool IsServiceAvailable() override { return false; }
    bool DoesSupportLoginMethod(SocialLoginMethod method) override {
        return method == SocialLoginMethod::CHECK_LOGOUT || method == SocialLoginMethod::MANUAL_LOGIN;
    }
    bool IsLoggedIn() override { return false; }
    std::string GetSocialId() override { return {}; }
    bool DoesSupportSignOut() override { return false; }
    bool DoesSupportAutoAuth() const { return false; }
    platform::Task<SocialLoginAnswer> LogIn(SocialLoginData, platform::CancellationToken) override {
        co_return SocialLoginAnswer{SocialLoginResult::Success, {}, {}};
    }
};

}  // namespace quorvex

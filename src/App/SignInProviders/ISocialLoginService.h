#pragma once

#include <string>
#include <tuple>
#include <variant>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Login/AppleLogInData.h"
#include "Data/Login/GamecenterLogInData.h"
#include "Data/Login/GoogleLogInData.h"
#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginResult.h"

namespace quorvex {

// What a provider's sign-in is handed: nothing (the stub provider) or one provider's record.
using SocialLoginData = std::variant<std::monostate, GoogleLogInData, GamecenterLogInData, AppleLogInData>;

// (result, social id, token); every provider leaves the token empty.
using SocialLoginAnswer = std::tuple<SocialLoginResult, std::string, std::string>;

// One sign-in provider of the device.
class ISocialLoginService {
public:
    virtual ~ISocialLoginService() = default;
    virtual platform::Task<> Initialize() = 0;
    virtual bool IsServiceAvailable() = 0;
    virtual bool DoesSupportLoginMethod(SocialLoginMethod method) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::string GetSocialId() = 0;
    virtual bool DoesSupportSignOut() = 0;
    virtual platform::Task<SocialLoginAnswer> LogIn(SocialLoginData logInData, platform::CancellationToken token) = 0;
};

}  // namespace quorvex

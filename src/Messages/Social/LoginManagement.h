/*
 * Carries social login calls as request and response pairs: signing in, querying the login status,
 * and asking whether a service supports sign-out or automatic authentication. Each request selects
 * the service by SocialLoginType. The login answer is a task to await, while the other answers
 * hold their results directly. A separate message reports a changed authentication state without
 * any request.
 */
#pragma once

#include <string>
#include <tuple>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginResult.h"
#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered by SocialLoginManagementService (ISocialLoginManagementServiceRequests); its sign-in
// providers publish UnexpectedSocialLoginStateChange.

struct LoginWithSocialLoginManagerServiceRequest {
    SocialLoginMethod loginMethod{};
    std::string currentSocialId;
    SocialLoginType socialLoginType{};
    platform::CancellationToken cancellationToken;
};

struct LoginWithSocialLoginManagerServiceResponse {
    // Two strings of the same type follow the result, so the compiler cannot catch them being
    // swapped.
    platform::Task<std::tuple<SocialLoginResult, std::string, std::string>> loginTask;
};

struct QuerySocialAPIStatusRequest {
    SocialLoginType socialLoginType{};
};

struct QuerySocialAPIStatusResponse {
    // An unfilled response reads as logged out with an empty id.
    bool isLoggedIn = false;
    std::string socialId;
};

struct DoesServiceSupportSignOutRequest {
    SocialLoginType socialLoginType{};
};

struct DoesServiceSupportSignOutResponse {
    bool isSupported = false;
};

struct DoesServiceSupportAutoAuthenticationRequest {
    SocialLoginType socialLoginType{};
};

struct DoesServiceSupportAutoAuthenticationResponse {
    bool isSupported = false;
};

struct UnexpectedSocialLoginStateChange {
    SocialLoginType socialLoginType{};
    bool isAuthenticated = false;
};

}  // namespace quorvex

/*
 * Gathers what a social login attempt needs: the method, the login type, the current social id and
 * a cancellation token.
 */
#pragma once

#include <string>

#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct LoginWithSocialLoginManagerServiceRequest {
    SocialLoginMethod loginMethod{};
    // Empty by default, so a caller without an id can leave it.
    std::string currentSocialId;
    SocialLoginType socialLoginType{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

#pragma once

#include <string>

#include "Data/SocialLoginMethod.h"
#include "Data/SocialLoginType.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct LoginWithSocialLoginManagerServiceRequest {
    SocialLoginMethod loginMethod{};
    std::string currentSocialId;
    SocialLoginType socialLoginType{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

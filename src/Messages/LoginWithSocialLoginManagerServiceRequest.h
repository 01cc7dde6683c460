#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"
#include "src/Data/SocialLoginMethod.h"
#include "src/Data/SocialLoginType.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct LoginWithSocialLoginManagerServiceRequest {
    SocialLoginMethod loginMethod{};
    std::string currentSocialId;
    SocialLoginType socialLoginType{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

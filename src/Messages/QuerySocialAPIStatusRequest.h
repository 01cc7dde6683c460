#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct QuerySocialAPIStatusRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

#pragma once

#include "src/Data/SocialLoginType.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct QuerySocialAPIStatusRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

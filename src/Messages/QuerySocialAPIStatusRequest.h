#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

// Answered by SocialLoginManagementService.
struct QuerySocialAPIStatusRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

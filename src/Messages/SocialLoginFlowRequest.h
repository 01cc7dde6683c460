#pragma once

#include "platform/tasks/CancellationToken.h"
#include "Data/SocialLoginMethod.h"
#include "Data/SocialLoginType.h"

namespace quorvex {

struct SocialLoginFlowRequest {
    SocialLoginType socialLoginType{};
    SocialLoginMethod loginMethod{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

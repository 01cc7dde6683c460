#pragma once

#include "platform/tasks/CancellationToken.h"
#include "src/Data/SocialLoginMethod.h"
#include "src/Data/SocialLoginType.h"

namespace quorvex {

struct SocialLoginFlowRequest {
    SocialLoginType socialLoginType{};
    SocialLoginMethod loginMethod{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

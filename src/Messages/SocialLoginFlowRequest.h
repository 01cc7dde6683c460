/*
 * Starts a social login of a given type by a given method, with a token that lets the caller
 * cancel the flow.
 */
#pragma once

#include "platform/tasks/CancellationToken.h"
#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"

namespace quorvex {

struct SocialLoginFlowRequest {
    SocialLoginType socialLoginType{};
    SocialLoginMethod loginMethod{};
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex

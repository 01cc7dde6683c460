#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered and published by SocialLoginSystem.

struct SocialLoginFlowRequest {
    SocialLoginType socialLoginType{};
    SocialLoginMethod loginMethod{};
    platform::CancellationToken cancellationToken;
};

struct SocialLoginFlowResponse {
    // Yields whether the login succeeded.
    platform::Task<bool> logInFlowTask;
};

struct SocialLoginStateChangedMessage {
    SocialLoginType socialLoginType{};
    bool loginState = false;
};

}  // namespace quorvex

#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct SocialLoginFlowResponse {
    // Yields whether the login succeeded.
    platform::Task<bool> logInFlowTask;
};

}  // namespace quorvex

/*
 * Returns a task yielding the login result and two strings, which callers must tell apart by
 * position.
 */
#pragma once

#include <string>
#include <tuple>

#include "Data/Login/SocialLoginResult.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct LoginWithSocialLoginManagerServiceResponse {
    platform::Task<std::tuple<SocialLoginResult, std::string, std::string>> loginTask;
};

}  // namespace quorvex

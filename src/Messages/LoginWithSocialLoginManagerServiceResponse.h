#pragma once

#include <string>
#include <tuple>

#include "platform/tasks/Task.h"
#include "src/Data/SocialLoginResult.h"

namespace quorvex {

struct LoginWithSocialLoginManagerServiceResponse {
    platform::Task<std::tuple<SocialLoginResult, std::string, std::string>> loginTask;
};

}  // namespace quorvex

#pragma once

#include <string>

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetSocialRequest {
    SocialLoginType socialLoginType{};
    std::string socialId;
};

}  // namespace quorvex

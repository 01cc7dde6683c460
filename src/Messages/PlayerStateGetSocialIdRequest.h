#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSocialIdRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

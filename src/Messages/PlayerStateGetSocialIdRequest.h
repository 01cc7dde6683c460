#pragma once

#include "src/Data/SocialLoginType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSocialIdRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

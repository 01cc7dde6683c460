#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSocialIdRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

/*
 * Links a social login type to an id string, with one read and one write.
 */
#pragma once

#include <string>

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetSocialIdRequest {
    // Selects which login type's id is wanted.
    SocialLoginType socialLoginType{};
};

struct PlayerStateGetSocialIdResponse {
    std::string socialId;
};

struct PlayerStateSetSocialRequest {
    SocialLoginType socialLoginType{};
    std::string socialId;
};

struct PlayerStateSetSocialResponse {};

}  // namespace quorvex

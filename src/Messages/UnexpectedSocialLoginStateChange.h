#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

struct UnexpectedSocialLoginStateChange {
    SocialLoginType socialLoginType{};
    bool isAuthenticated = false;
};

}  // namespace quorvex

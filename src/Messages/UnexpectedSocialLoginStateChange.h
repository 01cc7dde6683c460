/*
 * Reports the authentication state of a social login type after an unrequested change.
 */
#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

struct UnexpectedSocialLoginStateChange {
    SocialLoginType socialLoginType{};
    bool isAuthenticated = false;
};

}  // namespace quorvex

/*
 * Carries an Apple login's method and user ID; the method starts as AUTO_LOGIN, the zero value.
 */
#pragma once

#include <string>

#include "Data/Login/SocialLoginMethod.h"

namespace quorvex {

struct AppleLogInData {
    SocialLoginMethod loginMethod{};
    std::string appleUserID;
};

}  // namespace quorvex

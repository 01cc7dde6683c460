/*
 * Carries just the login method for Google, AUTO_LOGIN unless set.
 */
#pragma once

#include "Data/Login/SocialLoginMethod.h"

namespace quorvex {

struct GoogleLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

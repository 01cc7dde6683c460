/*
 * Carries just the login method for Game Center, AUTO_LOGIN unless set.
 */
#pragma once

#include "Data/Login/SocialLoginMethod.h"

namespace quorvex {

struct GamecenterLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

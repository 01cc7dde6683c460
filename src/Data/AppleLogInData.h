/*
 * Pairs a login method with the Apple user ID it yielded.
 */
#pragma once

#include <string>

#include "Data/SocialLoginMethod.h"

namespace quorvex {

struct AppleLogInData {
    SocialLoginMethod loginMethod{};
    std::string appleUserID;
};

}  // namespace quorvex

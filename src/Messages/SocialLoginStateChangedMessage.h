/*
 * Announces the login state of one social login type; the state defaults to false.
 */
#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

struct SocialLoginStateChangedMessage {
    SocialLoginType socialLoginType{};
    bool loginState = false;
};

}  // namespace quorvex

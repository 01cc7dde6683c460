#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

struct SocialLoginStateChangedMessage {
    SocialLoginType socialLoginType{};
    bool loginState = false;
};

}  // namespace quorvex

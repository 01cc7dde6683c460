#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportAutoAuthenticationRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

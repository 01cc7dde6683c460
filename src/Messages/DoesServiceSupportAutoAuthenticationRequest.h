#pragma once

#include "src/Data/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportAutoAuthenticationRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

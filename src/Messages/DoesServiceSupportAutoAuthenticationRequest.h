#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportAutoAuthenticationRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

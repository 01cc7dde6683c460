#pragma once

#include "Data/Login/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportSignOutRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

#pragma once

#include "Data/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportSignOutRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

#pragma once

#include "src/Data/SocialLoginType.h"

namespace quorvex {

struct DoesServiceSupportSignOutRequest {
    SocialLoginType socialLoginType{};
};

}  // namespace quorvex

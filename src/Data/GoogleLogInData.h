#pragma once

#include "src/Data/SocialLoginMethod.h"

namespace quorvex {

struct GoogleLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

#pragma once

#include "src/Data/SocialLoginMethod.h"

namespace quorvex {

struct GamecenterLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

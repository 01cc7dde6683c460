/*
 * Holds one social login method, zeroed or default-constructed until a caller sets it.
 */
#pragma once

#include "Data/SocialLoginMethod.h"

namespace quorvex {

struct GoogleLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

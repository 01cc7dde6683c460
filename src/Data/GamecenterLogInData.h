/*
 * Holds one social login method, value-initialised so that a fresh instance is never
 * indeterminate.
 */
#pragma once

#include "Data/SocialLoginMethod.h"

namespace quorvex {

struct GamecenterLogInData {
    SocialLoginMethod loginMethod{};
};

}  // namespace quorvex

/*
 * Tells apart an automatic login, a logout check and a manual login.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class SocialLoginMethod : int32_t {
    AUTO_LOGIN = 0,
    CHECK_LOGOUT = 1,
    MANUAL_LOGIN = 2,
};

}  // namespace quorvex

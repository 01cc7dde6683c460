/*
 * Lists the outcomes of a social login: zero is success, and the other values name distinct
 * reasons for not succeeding.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class SocialLoginResult : int32_t {
    Success = 0,
    UserCancelled = 1,
    PluginInternalError = 2,
    TaskCancelled = 3,
    UnhandledError = 4,
    AuthenticationAlreadyInProgress = 5,
    ServiceUnavailable = 6,
    UnsupportedAuthType = 7,
    ServerError = 8,
};

}  // namespace quorvex

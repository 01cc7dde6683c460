/*
 * Returns the login flag and social id for the requested login type.
 */
#pragma once

#include <string>

namespace quorvex {

struct QuerySocialAPIStatusResponse {
    bool isLoggedIn = false;
    std::string socialId;
};

}  // namespace quorvex

/*
 * Returns the social id for the login type named in the request.
 */
#pragma once

#include <string>

namespace quorvex {

struct PlayerStateGetSocialIdResponse {
    std::string socialId;
};

}  // namespace quorvex

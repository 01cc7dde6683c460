/*
 * Announces avatar, frame and screen name together, so listeners get the full set.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct ProfileUpdatedMessage {
    int32_t avatarId = 0;
    int32_t frameId = 0;
    std::string screenName;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Published by the profile state and screen.

struct PlayerNameChangedMessage {
    std::string newName;
    std::string screenName;
};

struct ProfileUpdatedMessage {
    int32_t avatarId = 0;
    int32_t frameId = 0;
    std::string screenName;
};

}  // namespace quorvex

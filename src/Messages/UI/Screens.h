#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Published by the screens for every tapped button and switched toggle.

struct ButtonClickedMessage {
    std::string screenName;
    std::string buttonName;
};

struct ToggleSwitchedMessage {
    std::string screenName;
    std::string toggleName;
    int32_t state = 0;
};

}  // namespace quorvex

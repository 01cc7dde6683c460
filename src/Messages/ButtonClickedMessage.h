#pragma once

#include <string>

namespace quorvex {

struct ButtonClickedMessage {
    std::string screenName;
    std::string buttonName;
};

}  // namespace quorvex

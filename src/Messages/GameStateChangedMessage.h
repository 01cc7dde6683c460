#pragma once

#include <string>

namespace quorvex {

struct GameStateChangedMessage {
    std::string currentState;
};

}  // namespace quorvex

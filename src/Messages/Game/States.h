#pragma once

#include <string>

namespace quorvex {

// Answered and published by GameManager.

struct IsStateInHierarchyRequest {
    std::string stateName;
};

struct IsStateInHierarchyResponse {
    bool result = false;
};

struct GameStateChangedMessage {
    std::string currentState;
};

}  // namespace quorvex

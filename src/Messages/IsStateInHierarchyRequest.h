#pragma once

#include <string>

namespace quorvex {

// Answered by GameManager.
struct IsStateInHierarchyRequest {
    std::string stateName;
};

}  // namespace quorvex

#pragma once

#include <string>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSpecificGearRequest {
    std::string id;
};

}  // namespace quorvex

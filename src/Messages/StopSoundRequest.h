#pragma once

#include <string>

namespace quorvex {

// Answered by AudioSystem.
struct StopSoundRequest {
    std::string id;
};

}  // namespace quorvex

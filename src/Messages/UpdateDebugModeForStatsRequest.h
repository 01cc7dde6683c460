#pragma once

namespace quorvex {

// Answered by CharacterStatsSystem.
struct UpdateDebugModeForStatsRequest {
    bool isDebugMode = false;
};

}  // namespace quorvex

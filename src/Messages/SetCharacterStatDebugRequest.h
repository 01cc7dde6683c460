#pragma once

#include <cstdint>

namespace quorvex {

// Answered by CharacterStatsSystem.
struct SetCharacterStatDebugRequest {
    float hpValue = 0;
    float atkValue = 0;
};

}  // namespace quorvex

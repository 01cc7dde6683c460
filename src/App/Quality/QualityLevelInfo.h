#pragma once

#include <cstdint>

#include "Data/GameQualityLevel.h"

namespace quorvex {

// What one quality level would set; resolutions are pixels of the shorter screen side.
struct QualityLevelInfo {
    GameQualityLevel shaderQualityLevel = GameQualityLevel::Low;
    int32_t maxResolution = 0;
    int32_t lowResolution = 0;
    int32_t targetFramerate = 0;
    int32_t msaaQuality = 0;
};

}  // namespace quorvex

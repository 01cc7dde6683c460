#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Data/GameQualityLevel.h"

namespace quorvex {

// Classifies an Android device by its memory, API level and graphics interface.
class AndroidQualitySelector {
public:
    static std::pair<GameQualityLevel, std::string> SelectQuality();
    // The number after "API-" in the operating-system text; -1 without one.
    static int32_t ParseAndroidAPILevel(std::string_view operatingSystem);
};

}  // namespace quorvex

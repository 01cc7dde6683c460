#pragma once

#include <string>

#include "Data/GameQualityLevel.h"

namespace quorvex {

// Answered by QualityLevelService.

struct GetQualityLevelRequest {};

struct GetQualityLevelResponse {
    GameQualityLevel level{};
};

struct SetQualityLevelRequest {
    GameQualityLevel level{};
    std::string reason;
};

struct SetQualityLevelResponse {};

}  // namespace quorvex

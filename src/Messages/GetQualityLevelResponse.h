#pragma once

#include "src/Data/GameQualityLevel.h"

namespace quorvex {

struct GetQualityLevelResponse {
    GameQualityLevel level{};
};

}  // namespace quorvex

#pragma once

#include "Data/GameQualityLevel.h"

namespace quorvex {

struct GetQualityLevelResponse {
    GameQualityLevel level{};
};

}  // namespace quorvex

/*
 * Asks for a quality level and carries a free-text reason with it.
 */
#pragma once

#include <string>

#include "Data/GameQualityLevel.h"

namespace quorvex {

struct SetQualityLevelRequest {
    GameQualityLevel level{};
    std::string reason;
};

}  // namespace quorvex

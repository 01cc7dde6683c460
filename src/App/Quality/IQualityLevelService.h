#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Data/GameQualityLevel.h"

namespace quorvex {

// The device's performance class, with a reason text for diagnostics.
class IQualityLevelService {
public:
    virtual ~IQualityLevelService() = default;
    virtual std::pair<GameQualityLevel, std::string> DetectOptimalQualityLevel() = 0;
    virtual GameQualityLevel GetCurrentQualityLevel() = 0;
    // None until a level has been set.
    virtual std::optional<std::string> GetCurrentQualityLevelReason() = 0;
    virtual void ApplyQualityLevel(GameQualityLevel level, const std::string& reason) = 0;
};

}  // namespace quorvex

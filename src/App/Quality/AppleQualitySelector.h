#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Data/GameQualityLevel.h"

namespace quorvex {

// The rule set of Apple devices, by the hardware model text ("iPhone10,3").
class AppleQualitySelector {
public:
    enum class DeviceType : int32_t { iPhone = 0, iPad = 1, Other = 2 };

    explicit AppleQualitySelector(std::string_view deviceModel);

    std::pair<GameQualityLevel, std::string> SelectQuality() const;
    bool IsTypeOrNewer(DeviceType type, int32_t major, int32_t minor) const;

    DeviceType deviceType = DeviceType::Other;
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
};

}  // namespace quorvex

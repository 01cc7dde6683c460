#pragma once

#include <cstdint>
#include <string>

#include "Data/AppVersion.h"

namespace quorvex {

struct DeviceInfoResponse {
    AppVersion appVersion;
    std::string engineVersion;
    bool isDebugBuild = false;
    std::string deviceName;
    std::string deviceModel;
    std::string operatingSystem;
    int32_t deviceLanguage = 0;
    std::string installerName;
    std::string installMode;
};

}  // namespace quorvex

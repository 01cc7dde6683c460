#pragma once

#include <cstdint>
#include <string>

#include "Data/AppVersion.h"

namespace quorvex {

// Answered by DeviceIdentificationService.

struct SessionIdRequest {};

struct SessionIdResponse {
    std::string id;
};

struct DeviceInfoRequest {};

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

struct GenerateIdStringRequest {};

struct GenerateIdStringResponse {
    std::string id;
};

}  // namespace quorvex

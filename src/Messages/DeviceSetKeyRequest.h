#pragma once

#include <string>

namespace quorvex {

// Answered by PreferencesDeviceStateService.
struct DeviceSetKeyRequest {
    std::string key;
    std::string val;
};

}  // namespace quorvex

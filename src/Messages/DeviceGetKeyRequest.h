#pragma once

#include <string>

namespace quorvex {

// Answered by PreferencesDeviceStateService.
struct DeviceGetKeyRequest {
    std::string key;
};

}  // namespace quorvex

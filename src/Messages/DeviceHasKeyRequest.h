#pragma once

#include <string>

namespace quorvex {

// Answered by PreferencesDeviceStateService.
struct DeviceHasKeyRequest {
    std::string key;
};

}  // namespace quorvex

#pragma once

#include <string>

namespace quorvex {

// Answered by PreferencesDeviceStateService (IDeviceStateRequests).

struct DeviceHasKeyRequest {
    std::string key;
};

struct DeviceHasKeyResponse {
    bool hasKey = false;
};

struct DeviceGetKeyRequest {
    std::string key;
};

struct DeviceGetKeyResponse {
    std::string val;
};

struct DeviceSetKeyRequest {
    std::string key;
    std::string val;
};

struct DeviceSetKeyResponse {};

}  // namespace quorvex

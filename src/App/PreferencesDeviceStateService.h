#pragma once

#include "App/IDeviceStateService.h"
#include "Contracts/IDeviceStateRequests.h"

namespace quorvex {

// The device store on the engine's preference store. It never forces a write: the store writes
// itself when the app is paused or quits.
class PreferencesDeviceStateService final : public IDeviceStateService, public IDeviceStateRequests {
public:
    bool Has(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    std::string Get(const std::string& key) override;

    DeviceHasKeyResponse Invoke(const DeviceHasKeyRequest& request) override;
    DeviceGetKeyResponse Invoke(const DeviceGetKeyRequest& request) override;
    DeviceSetKeyResponse Invoke(const DeviceSetKeyRequest& request) override;
};

}  // namespace quorvex

#pragma once

#include <string>

namespace quorvex {

// The device-local store of short texts that survive restarts of the app but not a reinstall.
class IDeviceStateService {
public:
    virtual ~IDeviceStateService() = default;
    virtual bool Has(const std::string& key) = 0;
    // Replaces any value under the key.
    virtual void Set(const std::string& key, const std::string& value) = 0;
    // The empty text for an absent key.
    virtual std::string Get(const std::string& key) = 0;
};

}  // namespace quorvex

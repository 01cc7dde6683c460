#pragma once

#include <map>
#include <string>

#include "App/IDeviceStateService.h"

namespace fakes {

// The device's key-value store in memory; `values` is open for tests to seed and read.
class DeviceStateService final : public quorvex::IDeviceStateService {
public:
    std::map<std::string, std::string> values;
    int writes = 0;

    bool Has(const std::string& key) override { return values.count(key) > 0; }
    void Set(const std::string& key, const std::string& value) override {
        values[key] = value;
        ++writes;
    }
    std::string Get(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

}  // namespace fakes

#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "Contracts/IDeviceStateRequests.h"

namespace fakes {

// The device's keys in a map that tests seed and read, with the requests counted. A missing key
// reads as empty, or, with `throwOnMissingGet`, throws std::out_of_range so that a read the code
// should have guarded with a has-key request fails the test.
struct DeviceStateRequests final : quorvex::IDeviceStateRequests {
    std::map<std::string, std::string> keys;
    bool throwOnMissingGet = false;
    int hasCalls = 0;
    int getCalls = 0;
    int setCalls = 0;

    quorvex::DeviceHasKeyResponse Invoke(const quorvex::DeviceHasKeyRequest& request) override {
        ++hasCalls;
        return {keys.contains(request.key)};
    }
    quorvex::DeviceGetKeyResponse Invoke(const quorvex::DeviceGetKeyRequest& request) override {
        ++getCalls;
        auto found = keys.find(request.key);
        if (found != keys.end()) return {found->second};
        if (throwOnMissingGet) throw std::out_of_range("no device key " + request.key);
        return {std::string()};
    }
    quorvex::DeviceSetKeyResponse Invoke(const quorvex::DeviceSetKeyRequest& request) override {
        ++setCalls;
        keys[request.key] = request.val;
        return {};
    }
};

}  // namespace fakes

#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace platform {

struct AdvertisingIdInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = false;
    bool operator==(const AdvertisingIdInfo&) const = default;
};

// The platform's advertising-identifier client; fails with an exception when it cannot answer.
class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    virtual Task<AdvertisingIdInfo> GetAdvertisingIdInfo() = 0;
};

}  // namespace platform

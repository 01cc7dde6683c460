#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

// Reads the device's advertising identifier into the analytics properties "GAID" and "GAID_status".
class IAdvertisingIDService {
public:
    virtual ~IAdvertisingIDService() = default;
    virtual platform::Task<> RequestAdvertisingID() = 0;
};

}  // namespace quorvex

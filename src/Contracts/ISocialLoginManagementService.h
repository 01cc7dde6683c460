#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

// The device's sign-in services by provider; start-up starts their initialisation and does not
// wait for it.
class ISocialLoginManagementService {
public:
    virtual ~ISocialLoginManagementService() = default;
    virtual platform::Task<> Initialize() = 0;
};

}  // namespace quorvex

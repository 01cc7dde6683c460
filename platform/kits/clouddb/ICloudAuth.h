#pragma once

#include <optional>

#include "platform/kits/clouddb/CloudUser.h"
#include "platform/tasks/Task.h"

namespace platform {

// The database's account service: anonymous sign-in only.
class ICloudAuth {
public:
    virtual ~ICloudAuth() = default;
    // Absent until a sign-in succeeds.
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    // Fails with CloudDatabaseException.
    virtual Task<CloudUser> SignInAnonymouslyAsync() = 0;
};

}  // namespace platform

#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

class IInitialAssetsDownloadSystem {
public:
    virtual ~IInitialAssetsDownloadSystem() = default;
    // True when every first-load bundle is on the device or there is no connection; false after a
    // failed download asked for a restart.
    virtual platform::Task<bool> TryDownloadInitialAssets(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex

#pragma once

#include "platform/kits/remoteconfig/RemoteConfigRequest.h"
#include "platform/kits/remoteconfig/RuntimeConfig.h"
#include "platform/tasks/Task.h"

namespace platform {

// Where fetches go: the HTTP service, the embedded documents, or a test script.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    // Fails with RemoteConfigException when no configuration came back.
    virtual Task<RuntimeConfig> Fetch(RemoteConfigRequest request) = 0;
    virtual bool HasInternet() = 0;
};

}  // namespace platform

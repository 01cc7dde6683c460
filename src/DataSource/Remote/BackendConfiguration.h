#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

#include "Data/BackendEnvironment.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Which remote documents may be applied, and the remote-configuration environment to ask.
class BackendConfiguration : public platform::DataAsset {
public:
    bool enableDataX = false;
    bool enableSellX = false;
    bool enableLocX = false;
    bool enableRemotePlayerState = false;
    BackendEnvironment environment = BackendEnvironment::Dev;
    std::string stagingEnvId;
    std::string devEnvId;
    std::string prodEnvId;
    // When set, no kind is ever applied.
    bool disableAllRemoteConnections = false;

    static void DescribeFields(platform::Fields<BackendConfiguration>& fields);
};

}  // namespace quorvex

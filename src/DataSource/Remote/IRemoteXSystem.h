#pragma once

#include <optional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ConfigSource.h"

namespace quorvex {

// Applies the DataX, LocX and SellX documents from the built-in data, the device cache or the
// remote-configuration service. Each kind runs one application at a time.
class IRemoteXSystem {
public:
    virtual ~IRemoteXSystem() = default;

    virtual void InitializeDataXFilterAttributes() = 0;
    virtual void InitializeSellXFilterAttributes() = 0;
    virtual void InitializeLocXFilterAttributes() = 0;
    virtual void InitializeGenericAttributes() = 0;
    // The token is accepted and not used.
    virtual platform::Task<> ApplyDataX(ConfigSource source, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ApplySellX(ConfigSource source, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ApplyLocX(ConfigSource source, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<std::optional<std::string>> TryGetABTestingId() = 0;
    // Starts the live fetches of the enabled kinds and of the A/B-test id side by side, after one
    // connection check and all under one deadline; the live applications and TryGetABTestingId that
    // follow take these answers, in their own order, instead of fetching one after another.
    virtual void FetchLiveTogether(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex

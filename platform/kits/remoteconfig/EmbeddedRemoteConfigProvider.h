#pragma once

#include <memory>

#include "platform/kits/remoteconfig/IRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"
#include "platform/web/IInternetProbe.h"

namespace platform {

// The service on the device: answers come from the documents folder, a few frames later.
class EmbeddedRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    explicit EmbeddedRemoteConfigProvider(std::filesystem::path folder, std::shared_ptr<IInternetProbe> probe = nullptr,
                                          int32_t latencyFrames = 1);

    Task<RuntimeConfig> Fetch(RemoteConfigRequest request) override;
    // The probe's answer; connected without one.
    bool HasInternet() override { return !_probe || _probe->Check(); }

private:
    std::shared_ptr<RemoteConfigDocuments> _documents;
    std::shared_ptr<IInternetProbe> _probe;
    int32_t _latencyFrames;
};

}  // namespace platform

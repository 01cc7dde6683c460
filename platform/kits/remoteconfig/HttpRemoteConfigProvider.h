/*
 * Holds the service address, the optional internet probe and the limits that Fetch puts on each
 * web request.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/kits/remoteconfig/IRemoteConfigProvider.h"
#include "platform/web/IInternetProbe.h"

namespace platform {

// Fetches over HTTP: POST <address>/fetch with the request as JSON; see docs/web-services.md.
class HttpRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    // By default a request gets 10 seconds and an answer of at most 4u << 20 = 4,194,304 bytes.
    explicit HttpRemoteConfigProvider(std::string address, std::shared_ptr<IInternetProbe> probe = nullptr,
                                      int32_t timeoutSeconds = 10, uint64_t maxAnswerBytes = 4u << 20);

    Task<RuntimeConfig> Fetch(RemoteConfigRequest request) override;
    // Without a probe the device counts as connected, and a missing connection shows only when
    // Fetch fails.
    bool HasInternet() override { return !_probe || _probe->Check(); }

private:
    std::string _address;
    std::shared_ptr<IInternetProbe> _probe;
    int32_t _timeoutSeconds;
    uint64_t _maxAnswerBytes;
};

}  // namespace platform

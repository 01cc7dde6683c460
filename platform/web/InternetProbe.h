#pragma once

#include <string>

#include "platform/web/IInternetProbe.h"

namespace platform {

struct InternetProbeSettings {
    // Address asked with a HEAD request. Empty: the embedded services, always reachable.
    std::string address;
    // No connection, whatever the address.
    bool forceOffline = false;
};

class InternetProbe final : public IInternetProbe {
public:
    explicit InternetProbe(InternetProbeSettings settings = {}) : _settings(std::move(settings)) {}
    // A response with a status below 400 within the timeout counts as connected.
    bool Check(int32_t timeoutSeconds = 3) override;
    const InternetProbeSettings& settings() const { return _settings; }

private:
    InternetProbeSettings _settings;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/attribution/IAdAttributionKit.h"

namespace platform {

// Records its calls; Start before Init raises InvalidOperationException, as the kit does.
class StandInAdAttribution final : public IAdAttributionKit {
public:
    void Init(std::string developerKey, std::string appId) override;
    void CollectConsentData(bool enabled) override;
    void Start() override;

    bool isStarted() const { return _started; }
    const KitCallLog<>& calls() const { return _calls; }

private:
    bool _initialized = false;
    bool _started = false;
    KitCallLog<> _calls;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/signin/IGameCenterKit.h"

namespace platform {

// The game centre on an Android build: unavailable; GCAuthenticate answers at once that nobody
// is signed in.
class AbsentGameCenter final : public IGameCenterKit {
public:
    bool GCAvailable() const override { return false; }
    void GCAuthenticate(Done done, Error error) override;
    const KitCallLog<>& calls() const { return _calls; }

private:
    KitCallLog<> _calls;
};

}  // namespace platform

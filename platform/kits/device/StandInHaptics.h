#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/device/IHaptics.h"

namespace platform {

// Records each vibration; a device without haptics feels (and records) nothing.
class StandInHaptics final : public IHaptics {
public:
    explicit StandInHaptics(bool supported = true) : _supported(supported) {}
    bool supported() const override { return _supported; }
    void Play(HapticImpact impact) override {
        if (_supported) _played.push_back(impact);
    }
    const KitCallLog<HapticImpact>& played() const { return _played; }

private:
    bool _supported;
    KitCallLog<HapticImpact> _played;
};

}  // namespace platform

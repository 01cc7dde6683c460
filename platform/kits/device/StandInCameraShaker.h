/*
 * Appends every ShakeOnce call to a log in call order, with the four arguments packed into a
 * CameraShake, and hands the log out read-only through shakes().
 */
#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/device/ICameraShaker.h"

namespace platform {

// Records each shake instead of moving a camera.
class StandInCameraShaker final : public ICameraShaker {
public:
    void ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds) override {
        _shakes.push_back({magnitude, roughness, fadeInSeconds, fadeOutSeconds});
    }
    const KitCallLog<CameraShake>& shakes() const { return _shakes; }

private:
    KitCallLog<CameraShake> _shakes;
};

}  // namespace platform

#pragma once

namespace platform {

struct CameraShake {
    float magnitude = 0;
    float roughness = 0;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
    bool operator==(const CameraShake&) const = default;
};

// The shared camera shaker: one shake from magnitude, roughness and fade times.
class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;
    virtual void ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds) = 0;
};

}  // namespace platform

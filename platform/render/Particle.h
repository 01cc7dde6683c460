#pragma once

#include <cstdint>

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace platform {

// One live particle as Get/SetParticles read and write it.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    // Stable for the particle's life; tells particles apart across frames.
    uint32_t randomSeed = 0;
};

}  // namespace platform

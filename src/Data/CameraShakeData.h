/*
 * Groups the settings of a camera shake, its intensity, roughness and fade times, with the
 * numbered player actions that use one; DefaultOption is the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct CameraShakeData {
    struct Options {
        float intensity = 0;
        float roughness = 0;
        float fadeInTime = 0;
        float fadeOutTime = 0;
    };

    enum class ActionsUsingCameraShake : int32_t {
        DefaultOption = 0,
        PlayerHit = 1,
        PlayerDeath = 2,
        PlayerRespawn = 3,
        PlayerShooting = 4,
        PlayerDeathAnimation = 5,
    };

    struct CameraShakeOption {
        Options options;
    };
};

}  // namespace quorvex

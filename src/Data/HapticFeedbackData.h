/*
 * Groups the haptic types: the actions that can use haptics and the vibration strengths. The outer
 * struct has no data and serves only as their scope.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct HapticFeedbackData {
    enum class ActionsUsingHaptic : int32_t {
        ButtonTap = 0,
        ButtonHold = 1,
        RewardClaimed = 2,
        ActionDenied = 3,
        CoinAnimations = 4,
        ResourcesChanged = 5,
        PlayerShooting = 6,
        PlayerDead = 7,
        PlayerHit = 8,
        SecretFound = 9,
        PlayerHeartbeat = 10,
    };

    enum class Vibrations : int32_t {
        None = 0,
        Light = 1,
        Medium = 2,
        Heavy = 3,
    };

    // The empty braces give None, so an option left unset names no vibration.
    struct HapticOption {
        Vibrations vibration{};
    };
};

}  // namespace quorvex

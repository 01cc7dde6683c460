/*
 * Names four settings toggles; the haptics text is plural, "ToggleHaptics", although its constant
 * is singular.
 */
#pragma once

namespace quorvex {

struct ToggleNames {
    static constexpr const char* SETTINGS_MUSIC = "ToggleMusic";
    static constexpr const char* SETTINGS_SOUND = "ToggleSound";
    static constexpr const char* SETTINGS_HAPTIC = "ToggleHaptics";
    static constexpr const char* SETTINGS_CAMERA_SHAKE = "ToggleCameraShake";
};

}  // namespace quorvex

/*
 * Reads and writes four feedback and audio switches, and saves the active language separately.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetSettingsReqRes {};

struct PlayerStateGetSettingsResponse {
    bool enableHaptics = false;
    bool enableShake = false;
    bool enableMusic = false;
    bool enableSfx = false;
};

// Sends the four switches as a set; one left out goes as false, so start from the current
// settings.
struct PlayerStateSetSettingsReqRes {
    bool enableHaptics = false;
    bool enableShake = false;
    bool enableMusic = false;
    bool enableSfx = false;
};

struct PlayerStateSetSettingsResponse {};

struct PlayerStateSaveLanguageRequest {
    int32_t activeLanguage = 0;
};

struct PlayerStateSaveLanguageResponse {};

}  // namespace quorvex

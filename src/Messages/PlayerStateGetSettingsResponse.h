/*
 * Returns four settings switches, each off unless the responder turns it on.
 */
#pragma once

namespace quorvex {

struct PlayerStateGetSettingsResponse {
    bool enableHaptics = false;
    bool enableShake = false;
    bool enableMusic = false;
    bool enableSfx = false;
};

}  // namespace quorvex

#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetSettingsReqRes {
    bool enableHaptics = false;
    bool enableShake = false;
    bool enableMusic = false;
    bool enableSfx = false;
};

}  // namespace quorvex

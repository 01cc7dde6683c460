/*
 * Maps a direction to a fixed angle that starts from down and grows by 45 degrees a step through
 * right, up and left. None gives a negative marker, not an angle.
 */
#pragma once

#include "Data/PlayerRecords/PlayerDirection.h"

namespace quorvex {

class PlayerDirectionExtension {
public:
    // Degrees: L 270, LU 225, U 180, RU 135, R 90, RD 45, D 360 (not 0), LD 315, None -1.
    static float GetDirectionAngle(PlayerDirection direction) {
        switch (direction) {
            case PlayerDirection::L: return 270;
            case PlayerDirection::LU: return 225;
            case PlayerDirection::U: return 180;
            case PlayerDirection::RU: return 135;
            case PlayerDirection::R: return 90;
            case PlayerDirection::RD: return 45;
            case PlayerDirection::D: return 360;
            case PlayerDirection::LD: return 315;
            case PlayerDirection::None: return -1;
        }
        // Reached by a value that matches no case; no listed direction returns 0.
        return 0;
    }
};

}  // namespace quorvex

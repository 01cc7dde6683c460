/*
 * Reports whether setting the option uses succeeded, with failure as the default.
 */
#pragma once

namespace quorvex {

struct PlayerStateSetEnergyOptionUsesResponse {
    bool success = false;
};

}  // namespace quorvex

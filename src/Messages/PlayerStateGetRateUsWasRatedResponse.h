/*
 * Answers whether the game was rated, false unless the responder sets it.
 */
#pragma once

namespace quorvex {

struct PlayerStateGetRateUsWasRatedResponse {
    bool wasGameRated = false;
};

}  // namespace quorvex

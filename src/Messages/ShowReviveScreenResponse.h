/*
 * Tells whether the player revived; it reads as no until set.
 */
#pragma once

namespace quorvex {

struct ShowReviveScreenResponse {
    bool didPlayerRevive = false;
};

}  // namespace quorvex

/*
 * Returns the player's id as text, empty until the responder fills it.
 */
#pragma once

#include <string>

namespace quorvex {

struct PlayerStateGetPlayerIdResponse {
    std::string userId;
};

}  // namespace quorvex

/*
 * Moves the whole player state, by fetching, reading or overwriting it, and can also flush it or
 * return the player id.
 */
#pragma once

#include <string>

#include "Data/PlayerRecords/PlayerState.h"

namespace quorvex {

// Answered and published by PlayerStateSystem.

struct FetchPlayerStateRequest {};

struct FetchPlayerStateResponse {
    PlayerState state;
};

struct PlayerStateGetStateRequest {};

struct PlayerStateGetStateResponse {
    PlayerState playerState;
};

// Replaces by full state, so build it from a recent read.
struct PlayerStateOverwriteRequest {
    PlayerState newState;
};

struct PlayerStateOverwriteResponse {};

struct PlayerStateFlushRequest {};

struct PlayerStateFlushResponse {};

struct PlayerStateGetPlayerIdRequest {};

struct PlayerStateGetPlayerIdResponse {
    std::string userId;
};

// Has no payload; subscribers must query what changed.
struct PlayerStateChangedMessage {};

}  // namespace quorvex

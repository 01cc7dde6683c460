/*
 * Holds the whole PlayerState by value, the type the overwrite request also takes.
 */
#pragma once

#include "DataSource/Player/PlayerState.h"

namespace quorvex {

struct PlayerStateGetStateResponse {
    PlayerState playerState;
};

}  // namespace quorvex

#pragma once

#include "DataSource/Player/PlayerState.h"

namespace quorvex {

struct FetchPlayerStateResponse {
    PlayerState state;
};

}  // namespace quorvex

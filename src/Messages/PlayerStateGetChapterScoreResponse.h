/*
 * Returns the high score for the chapter index given in the request.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetChapterScoreResponse {
    int32_t highScore = 0;
};

}  // namespace quorvex

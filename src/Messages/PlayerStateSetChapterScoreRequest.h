#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetChapterScoreRequest {
    int32_t chapterIndex = 0;
    int32_t score = 0;
};

}  // namespace quorvex

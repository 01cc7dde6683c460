#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetChapterScoreRequest {
    int32_t chapterIndex = 0;
};

}  // namespace quorvex

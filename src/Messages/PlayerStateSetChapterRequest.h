#pragma once

#include <cstdint>

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateSetChapterRequest {
    int32_t chapterNumber = 0;
};

}  // namespace quorvex

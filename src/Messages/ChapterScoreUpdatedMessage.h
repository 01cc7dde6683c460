#pragma once

#include <cstdint>

namespace quorvex {

struct ChapterScoreUpdatedMessage {
    int32_t chapterIndex = 0;
    int32_t newScore = 0;
    bool wasNewHighScore = false;
};

}  // namespace quorvex

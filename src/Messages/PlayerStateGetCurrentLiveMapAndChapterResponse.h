/*
 * Splits the position into one-based map and chapter numbers, so the default zero names no real
 * position.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct PlayerStateGetCurrentLiveMapAndChapterResponse {
    int32_t mapNumberOneBased = 0;
    int32_t chapterNumberInMapOneBased = 0;
    std::string chapterId;
};

}  // namespace quorvex

/*
 * Returns the live chapter as one number, without map or chapter id.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct PlayerStateGetCurrentLiveChapterResponse {
    int32_t currentLiveChapter = 0;
};

}  // namespace quorvex

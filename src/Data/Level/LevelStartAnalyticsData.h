#pragma once

#include <cstdint>
#include <string>

#include "Data/Level/LevelPityReason.h"

namespace quorvex {

// Analytics values fixed when a level starts; a resumed level takes them over.
struct LevelStartAnalyticsData {
    bool isLiveChapter = false;
    // Attempts at the chapter before this one.
    int32_t tryCount = 0;
    int32_t chapterIndex = 0;
    std::string difficulty;
    bool isTutorialLevel = false;
    LevelPityReason pityReason = LevelPityReason::None;
    int64_t completionReward = 0;

    bool operator==(const LevelStartAnalyticsData&) const = default;
};

}  // namespace quorvex

/*
 * Groups one settings block per quality level with a separate editor level that starts as High.
 */
#pragma once

#include "App/Quality/QualityLevelInfo.h"
#include "Data/GameQualityLevel.h"

namespace quorvex {

struct QualityLevelConfiguration {
    GameQualityLevel editorQualityLevel = GameQualityLevel::High;
    QualityLevelInfo high;
    QualityLevelInfo medium;
    QualityLevelInfo low;
};

}  // namespace quorvex

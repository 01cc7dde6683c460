#pragma once

#include <array>
#include <cstdint>

namespace quorvex {

// Switches that depend on the kind of build.
class Rules {
#ifdef NDEBUG
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

public:
    static constexpr std::array<int32_t, 4> CHAPTER_COMPLETE_COUNTER_REPORT_STEP = {1, 10, 25, 50};

    // A stored level of another app version is cleared at start-up instead of being resumed.
    static constexpr bool DiscardOldVersionStates = true;

    static constexpr bool shouldOverrideAnalyticsToDev = IsDebugBuild;
    static constexpr bool shouldEnableDebugger = IsDebugBuild;
    static constexpr bool shouldShowDetailedErrors = IsDebugBuild;
    static constexpr bool shouldEnableAttributionDebug = IsDebugBuild;

    // Chapter counts at which a completion count is reported: the listed steps, then every
    // hundredth chapter.
    static bool ShouldReportChapterCompleteCount(int32_t chapter);
};

}  // namespace quorvex

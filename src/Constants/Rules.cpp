/*
 * Matches a chapter number against a short list, then against multiples of 100.
 */
#include "Constants/Rules.h"

#include <algorithm>

namespace quorvex {

bool Rules::ShouldReportChapterCompleteCount(int32_t chapter) {
    if (std::ranges::find(CHAPTER_COMPLETE_COUNTER_REPORT_STEP, chapter) != CHAPTER_COMPLETE_COUNTER_REPORT_STEP.end()) {
        return true;
    }
    // Without the positive test, 0 and -100 would pass, since their remainder is 0.
    return chapter > 0 && chapter % 100 == 0;
}

}  // namespace quorvex

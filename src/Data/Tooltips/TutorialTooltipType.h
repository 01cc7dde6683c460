/*
 * Names the tutorial tooltips, with None set apart at 255. A zero-initialised value is therefore
 * TutorialWelcomeToQuorvex, not None.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class TutorialTooltipType : int32_t {
    TutorialWelcomeToQuorvex = 0,
    TutorialWelcomeToMeta = 1,
    TutorialQuorvexMovement = 2,
    TutorialMetaGoodLuck = 3,
    TutorialRookieCalendarEvent = 4,
    None = 255,
};

std::string ToString(TutorialTooltipType value);

}  // namespace quorvex

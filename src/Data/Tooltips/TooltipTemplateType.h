#pragma once

#include <cstdint>

namespace quorvex {

enum class TooltipTemplateType : int32_t {
    TutorialChatBubble = 0,
    EvolveTooltip = 1,
    MetaGoodLuck = 2,
    RookieCalendar = 3,
};

}  // namespace quorvex

/*
 * Names the tooltip templates; the numbers may appear in content, so existing ones must keep their
 * meaning.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class TooltipTemplateType : int32_t {
    TutorialChatBubble = 0,
    EvolveTooltip = 1,
    MetaGoodLuck = 2,
    RookieCalendar = 3,
};

std::string ToString(TooltipTemplateType value);

}  // namespace quorvex

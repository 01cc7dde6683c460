/*
 * Describes how a tooltip looks: its template, its arrow and an optional tap-to-continue prompt.
 */
#pragma once

#include "Data/Tooltips/TooltipArrowParams.h"
#include "Data/Tooltips/TooltipTapToContinueParams.h"
#include "Data/Tooltips/TooltipTemplateType.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct TooltipViewInfo {
    // Starts at zero, which is TutorialChatBubble, so data that gives no template looks the same
    // as data asking for that one.
    TooltipTemplateType tooltipTemplateType{};
    TooltipArrowParams arrowParams;
    bool enableTapToContinue = false;
    TooltipTapToContinueParams tapToContinueParams;

    static void DescribeFields(platform::Fields<TooltipViewInfo>& fields);
};

}  // namespace quorvex

/*
 * Describes how a tooltip looks: its template, its arrow and an optional tap-to-continue prompt.
 */
#pragma once

#include "Data/TooltipArrowParams.h"
#include "Data/TooltipTapToContinueParams.h"
#include "Data/TooltipTemplateType.h"

namespace quorvex {

struct TooltipViewInfo {
    TooltipTemplateType tooltipTemplateType{};
    TooltipArrowParams arrowParams;
    // Off by default, whatever tapToContinueParams holds.
    bool enableTapToContinue = false;
    TooltipTapToContinueParams tapToContinueParams;
};

}  // namespace quorvex

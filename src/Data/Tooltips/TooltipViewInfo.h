#pragma once

#include "Data/Tooltips/TooltipArrowParams.h"
#include "Data/Tooltips/TooltipTapToContinueParams.h"
#include "Data/Tooltips/TooltipTemplateType.h"

namespace quorvex {

struct TooltipViewInfo {
    TooltipTemplateType tooltipTemplateType{};
    TooltipArrowParams arrowParams;
    bool enableTapToContinue = false;
    TooltipTapToContinueParams tapToContinueParams;
};

}  // namespace quorvex

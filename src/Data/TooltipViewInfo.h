#pragma once

#include "src/Data/TooltipArrowParams.h"
#include "src/Data/TooltipTapToContinueParams.h"
#include "src/Data/TooltipTemplateType.h"

namespace quorvex {

struct TooltipViewInfo {
    TooltipTemplateType tooltipTemplateType{};
    TooltipArrowParams arrowParams;
    bool enableTapToContinue = false;
    TooltipTapToContinueParams tapToContinueParams;
};

}  // namespace quorvex

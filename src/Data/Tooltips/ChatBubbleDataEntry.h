#pragma once

#include <string>

#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"

namespace quorvex {

struct ChatBubbleDataEntry {
    std::string localizationKey;
    TooltipPositionalParams tooltipPositionalParams;
    TooltipViewInfo tooltipViewInfo;
};

}  // namespace quorvex

#pragma once

#include <string>

#include "Contracts/ITooltipRequestData.h"

namespace quorvex {

struct TooltipTextOnlyRequestData : public ITooltipRequestData {
    std::string localizedText;
};

}  // namespace quorvex

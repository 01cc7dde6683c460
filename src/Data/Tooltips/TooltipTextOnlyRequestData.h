/*
 * Carries a tooltip request whose content is a single text.
 */
#pragma once

#include <string>

#include "Data/Tooltips/ITooltipRequestData.h"

namespace quorvex {

struct TooltipTextOnlyRequestData : public ITooltipRequestData {
    // Holds display text, not a localisation key.
    std::string localizedText;
};

}  // namespace quorvex

/*
 * Carries the texts of an evolve tooltip: a type and value pair, then a skill's title and
 * description.
 */
#pragma once

#include <string>

#include "Data/Tooltips/ITooltipRequestData.h"

namespace quorvex {

struct EvolveTooltipTextOnlyRequestData : public ITooltipRequestData {
    std::string topTypeText;
    std::string topValueText;
    std::string skillTitle;
    std::string skillDescription;
};

}  // namespace quorvex

/*
 * Bundles a tooltip's position, look and text key with rules for closing and layering. The first
 * three match the parts of a chat bubble entry.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct TooltipDataWrapper {
    TooltipPositionalParams positionalParams;
    TooltipViewInfo viewInfo;
    std::string localizationKey;
    bool shouldAutoClose = false;
    // Kept separate from shouldAutoClose, so a zero delay does not by itself mean that closing is
    // off.
    float delayToAutoClose = 0;
    bool targetPositionInCanvas = false;
    bool keepOnTopWhenHiding = false;

    static void DescribeFields(platform::Fields<TooltipDataWrapper>& fields);
};

}  // namespace quorvex

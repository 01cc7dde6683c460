/*
 * Describes one chat bubble as content data: the key of its text, its pivot and its look.
 */
#pragma once

#include <string>

#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"

namespace platform {
// A forward declaration is enough for the reference parameter below; the source file that defines
// DescribeFields needs the full type.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct ChatBubbleDataEntry {
    std::string localizationKey;
    TooltipPositionalParams tooltipPositionalParams;
    TooltipViewInfo tooltipViewInfo;

    static void DescribeFields(platform::Fields<ChatBubbleDataEntry>& fields);
};

}  // namespace quorvex

/*
 * Lists the fields of the tooltip records by pairing each content name with a pointer to the
 * member it fills. The records nest: a chat bubble entry or a data wrapper holds a view info,
 * which in turn holds the arrow and the tap-to-continue settings. Each record describes just its
 * own level. The codec header is included for the enumeration members, which are read by name or
 * number.
 */
#include "Data/Tooltips/ChatBubbleDataEntry.h"
#include "Data/Tooltips/TooltipArrowParams.h"
#include "Data/Tooltips/TooltipDataWrapper.h"
#include "Data/Tooltips/TooltipFieldCodecs.h"
#include "Data/Tooltips/TooltipPositionalParams.h"
#include "Data/Tooltips/TooltipTapToContinueParams.h"
#include "Data/Tooltips/TooltipViewInfo.h"

namespace quorvex {

void TooltipArrowParams::DescribeFields(platform::Fields<TooltipArrowParams>& fields) {
    using R = TooltipArrowParams;
    // The strings are the names content uses, so renaming a member in C++ need not change them,
    // but changing a string breaks the link to existing content.
    fields.Add("positionX", &R::positionX)
        .Add("positionY", &R::positionY)
        .Add("rotation", &R::rotation)
        .Add("pivotX", &R::pivotX)
        .Add("pivotY", &R::pivotY)
        .Add("width", &R::width)
        .Add("height", &R::height)
        .Add("flipY", &R::flipY);
}

void TooltipPositionalParams::DescribeFields(platform::Fields<TooltipPositionalParams>& fields) {
    // The same two names also occur in the arrow and tap-to-continue records; they do not clash,
    // because each record has its own list.
    fields.Add("pivotX", &TooltipPositionalParams::pivotX).Add("pivotY", &TooltipPositionalParams::pivotY);
}

void TooltipTapToContinueParams::DescribeFields(platform::Fields<TooltipTapToContinueParams>& fields) {
    using R = TooltipTapToContinueParams;
    // anchorPresets is an enumeration and relies on the codec declared in TooltipFieldCodecs.h.
    fields.Add("anchorPresets", &R::anchorPresets)
        .Add("positionX", &R::positionX)
        .Add("positionY", &R::positionY)
        .Add("pivotX", &R::pivotX)
        .Add("pivotY", &R::pivotY);
}

void TooltipViewInfo::DescribeFields(platform::Fields<TooltipViewInfo>& fields) {
    using R = TooltipViewInfo;
    // tooltipTemplateType is the other enumeration here; arrowParams and tapToContinueParams are
    // records with descriptions of their own.
    fields.Add("tooltipTemplateType", &R::tooltipTemplateType)
        .Add("arrowParams", &R::arrowParams)
        .Add("enableTapToContinue", &R::enableTapToContinue)
        .Add("tapToContinueParams", &R::tapToContinueParams);
}

void ChatBubbleDataEntry::DescribeFields(platform::Fields<ChatBubbleDataEntry>& fields) {
    using R = ChatBubbleDataEntry;
    fields.Add("localizationKey", &R::localizationKey)
        .Add("tooltipPositionalParams", &R::tooltipPositionalParams)
        .Add("tooltipViewInfo", &R::tooltipViewInfo);
}

void TooltipDataWrapper::DescribeFields(platform::Fields<TooltipDataWrapper>& fields) {
    using R = TooltipDataWrapper;
    // A member added to the struct but not to this chain has no content name and keeps its
    // default.
    fields.Add("positionalParams", &R::positionalParams)
        .Add("viewInfo", &R::viewInfo)
        .Add("localizationKey", &R::localizationKey)
        .Add("shouldAutoClose", &R::shouldAutoClose)
        .Add("delayToAutoClose", &R::delayToAutoClose)
        .Add("targetPositionInCanvas", &R::targetPositionInCanvas)
        .Add("keepOnTopWhenHiding", &R::keepOnTopWhenHiding);
}

}  // namespace quorvex

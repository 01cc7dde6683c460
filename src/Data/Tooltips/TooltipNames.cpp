#include "Data/Tooltips/TooltipTemplateType.h"
#include "Data/Tooltips/TutorialTooltipType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

constexpr auto kTooltipTemplateTypeNames = platform::MakeEnumNames<TooltipTemplateType>({
    {TooltipTemplateType::TutorialChatBubble, "TutorialChatBubble"},
    {TooltipTemplateType::EvolveTooltip, "EvolveTooltip"},
    {TooltipTemplateType::MetaGoodLuck, "MetaGoodLuck"},
    {TooltipTemplateType::RookieCalendar, "RookieCalendar"},
});

constexpr auto kTutorialTooltipTypeNames = platform::MakeEnumNames<TutorialTooltipType>({
    {TutorialTooltipType::TutorialWelcomeToQuorvex, "TutorialWelcomeToQuorvex"},
    {TutorialTooltipType::TutorialWelcomeToMeta, "TutorialWelcomeToMeta"},
    {TutorialTooltipType::TutorialQuorvexMovement, "TutorialQuorvexMovement"},
    {TutorialTooltipType::TutorialMetaGoodLuck, "TutorialMetaGoodLuck"},
    {TutorialTooltipType::TutorialRookieCalendarEvent, "TutorialRookieCalendarEvent"},
    {TutorialTooltipType::None, "None"},
});

std::string ToString(TooltipTemplateType value) { return kTooltipTemplateTypeNames.NameOrNumber(value); }
std::string ToString(TutorialTooltipType value) { return kTutorialTooltipTypeNames.NameOrNumber(value); }

}  // namespace quorvex

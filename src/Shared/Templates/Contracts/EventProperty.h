#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// The facts a live-operations event hands to its templates, keyed "#_" and the name.
enum class EventProperty : int32_t {
    EndTime = 0,
    ShowBadgeTimer = 1,
    EventName = 2,
    CalendarEventDay = 3,
};

inline constexpr auto EventPropertyNames = platform::MakeEnumNames<EventProperty>({
    {EventProperty::EndTime, "EndTime"},
    {EventProperty::ShowBadgeTimer, "ShowBadgeTimer"},
    {EventProperty::EventName, "EventName"},
    {EventProperty::CalendarEventDay, "CalendarEventDay"},
});

}  // namespace quorvex

QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::EventProperty, quorvex::EventPropertyNames);

/*
 * Merges one event's properties into another, the incoming value winning on a shared key, and
 * leaves key building to TemplateUtils.
 */
#include "Shared/quorvex-templates-shared/Templates/Contracts/EventData.h"

#include "Shared/quorvex-templates-shared/Templates/Utils/TemplateUtils.h"

namespace quorvex {

void EventData::Append(const EventData& other) {
    for (const auto& [key, value] : other._data) _data.insert_or_assign(key, value);
}

std::string EventData::KeyOf(EventProperty property) { return TemplateUtils::GetEventKey(property); }

}  // namespace quorvex

/*
 * Merges event facts and builds their keys, such as "#_EndTime"; a merged entry may change type,
 * because the whole variant is replaced.
 */
#include "Shared/Templates/Contracts/EventData.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

void EventData::Append(const EventData& other) {
    for (const auto& [key, value] : other._data) _data.insert_or_assign(key, value);
}

std::string EventData::KeyOf(EventProperty property) {
    return std::string(TemplateConstants::PROPERTY_EVENT_DATA_PREFIX) + EventPropertyNames.NameOrNumber(property);
}

}  // namespace quorvex

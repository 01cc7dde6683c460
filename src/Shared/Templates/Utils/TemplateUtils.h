#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/compat/DateTime.h"

#include "Shared/Templates/Contracts/ButtonAction.h"
#include "Shared/Templates/Contracts/EventData.h"
#include "Shared/Templates/Contracts/EventProperty.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

// The data-bag key shapes, button action packing, epoch times and bag merging.
class TemplateUtils {
public:
    // id, ".", key: "Buy.SKU".
    static std::string GetComponentAttributeKey(const std::string& id, const std::string& key);
    // "_Var." and the name.
    static std::string GetVariableKey(const std::string& name);
    // "#_" and the property's name.
    static std::string GetEventKey(EventProperty property);

    static std::string PackButtonAction(ButtonAction action, const std::string& data);
    // The first "|" part names the action (any letter case, or its number), the second is the
    // data; parts are trimmed and any after a second "|" dropped. An unknown or empty name raises
    // ArgumentException.
    static std::pair<ButtonAction, std::string> UnpackButtonAction(const std::string& raw);

    static void AppendDictionary(TemplateDataBag& map, const std::string& key, const std::string& value);

    // The clock value read as UTC whatever its kind.
    static int64_t UTCTimeAsMillisecondsFromEpoch(const platform::DateTime& dateTime);
    // Without a kind; outside years 1 to 9999 it raises ArgumentOutOfRangeException.
    static platform::DateTime UTCTimeFromMillisecondsFromEpoch(int64_t milliseconds);

    static EventData CreateEventData(uint32_t eventName, const platform::DateTime& endTime, bool showBadgeTimer);
    // Sets each event entry's text form ("7", "True"), replacing what the bag held.
    static void AddEventDataToDictionary(const EventData& data, TemplateDataBag& dataBag);
    static void AppendDataToDictionary(TemplateDataBag& target, const TemplateDataBag& source);
};

}  // namespace quorvex

/*
 * Builds the keys under which template data is stored, and turns button actions, times and event
 * properties into text or numbers and back. An event passes through in two steps: CreateEventData
 * fills typed properties, then AddEventDataToDictionary writes them as text into a bag. Writing to
 * a bag replaces the entry already under that key, so the last writer wins. The functions keep no
 * state between calls.
 */
#include "Shared/Templates/Utils/TemplateUtils.h"

#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Parse.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

std::string TemplateUtils::GetComponentAttributeKey(const std::string& id, const std::string& key) {
    return id + "." + key;
}

std::string TemplateUtils::GetVariableKey(const std::string& name) {
    return std::string(TemplateConstants::PROPERTY_VARIABLE_PREFIX) + "." + name;
}

std::string TemplateUtils::GetEventKey(EventProperty property) { return EventData::KeyOf(property); }

std::string TemplateUtils::PackButtonAction(ButtonAction action, const std::string& data) {
    return ButtonActionNames.NameOrNumber(action) + TemplateConstants::BUTTON_ACTION_DATA_SEPARATOR + data;
}

std::pair<ButtonAction, std::string> TemplateUtils::UnpackButtonAction(const std::string& raw) {
    std::vector<std::string_view> parts;
    std::string_view rest(raw);
    for (;;) {
        // With no bar left, find gives npos and substr takes the whole remainder, so at least one
        // part is pushed and parts[0] exists. "Buy | 7 |x" gives "Buy", "7" and "x". The parts are
        // views into raw, hence the copies into std::string on return.
        const size_t bar = rest.find('|');
        parts.push_back(platform::Parse::TrimWhite(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    const std::string_view name = parts[0];
    if (name.empty()) throw platform::ArgumentException("Must specify valid information for parsing in the string.", "value");
    ButtonAction action{};
    bool found = false;
    // Relies on the members running without a gap from 0 up to None, each with an entry in
    // ButtonActionNames, since the result of Find is dereferenced at once. A member numbered above
    // None would not be found by name.
    for (int32_t value = 0; value <= static_cast<int32_t>(ButtonAction::None); ++value) {
        const auto member = static_cast<ButtonAction>(value);
        if (platform::Parse::EqualsIgnoreAsciiCase(*ButtonActionNames.Find(member), name)) {
            action = member;
            found = true;
            break;
        }
    }
    int32_t number = 0;
    // Names are tried first. A number is taken as it stands, without a check that a member has it,
    // which lets the number form from PackButtonAction come back.
    if (!found && platform::Parse::TryInt32(name, number)) {
        action = static_cast<ButtonAction>(number);
        found = true;
    }
    if (!found) throw platform::ArgumentException("Requested value '" + std::string(name) + "' was not found.");
    return {action, parts.size() > 1 ? std::string(parts[1]) : std::string()};
}

void TemplateUtils::AppendDictionary(TemplateDataBag& map, const std::string& key, const std::string& value) {
    map.insert_or_assign(key, value);
}

int64_t TemplateUtils::UTCTimeAsMillisecondsFromEpoch(const platform::DateTime& dateTime) {
    return dateTime.ToUnixMilliseconds();
}

platform::DateTime TemplateUtils::UTCTimeFromMillisecondsFromEpoch(int64_t milliseconds) {
    // The limits are worked out in milliseconds and tested before the conversion. Division drops a
    // part of a millisecond at the upper end, so the highest value stays within MaxTicks.
    constexpr int64_t lowest = -platform::DateTime::UnixEpochTicks / platform::TimeSpan::TicksPerMillisecond;
    constexpr int64_t highest =
        (platform::DateTime::MaxTicks - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerMillisecond;
    if (milliseconds < lowest || milliseconds > highest) {
        throw platform::ArgumentOutOfRangeException("milliseconds", "Valid values are between " + std::to_string(lowest) +
                                                                        " and " + std::to_string(highest) + ", inclusive.");
    }
    return platform::DateTime::FromUnixMilliseconds(milliseconds, platform::DateTimeKind::Unspecified);
}

EventData TemplateUtils::CreateEventData(uint32_t eventName, const platform::DateTime& endTime, bool showBadgeTimer) {
    EventData data;
    data.SetProperty<uint32_t>(EventProperty::EventName, eventName);
    data.SetProperty<int64_t>(EventProperty::EndTime, UTCTimeAsMillisecondsFromEpoch(endTime));
    data.SetProperty<bool>(EventProperty::ShowBadgeTimer, showBadgeTimer);
    return data;
}

void TemplateUtils::AddEventDataToDictionary(const EventData& data, TemplateDataBag& dataBag) {
    for (const auto& [key, value] : data.Data()) {
        std::string text;
        // The variant holds one alternative at a time. A new alternative needs its own branch
        // here, because the closing std::get<std::string> throws on a value that is not a string.
        if (const bool* flag = std::get_if<bool>(&value)) {
            text = *flag ? "True" : "False";
        } else if (const uint32_t* unsignedNumber = std::get_if<uint32_t>(&value)) {
            text = std::to_string(*unsignedNumber);
        } else if (const int64_t* number = std::get_if<int64_t>(&value)) {
            text = std::to_string(*number);
        } else {
            text = std::get<std::string>(value);
        }
        dataBag.insert_or_assign(key, std::move(text));
    }
}

void TemplateUtils::AppendDataToDictionary(TemplateDataBag& target, const TemplateDataBag& source) {
    for (const auto& [key, value] : source) target.insert_or_assign(key, value);
}

}  // namespace quorvex

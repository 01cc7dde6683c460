/*
 * Formats property maps as one line of text and logs it as part of each message. AppendProperties
 * and TextOf call each other, and TextOf also goes through AppendList, so maps and lists nested in
 * one another are written out in full. Identify and ReportEvent assemble their text in the member
 * _stringBuilder, which they clear first, so two such calls on one object must not overlap.
 */
#include "App/Analytics/Reporter/ConsoleAnalyticsReporter.h"

#include <cstdint>
#include <vector>

#include "platform/compat/Culture.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Guid.h"
#include "platform/compat/NumberFormat.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Leaves the text untouched and returns false unless the value holds exactly a std::vector<T>,
// which lets TextOf try one element type after another on the same string. A vector of int32_t 1,
// 2, 3 gives "[1, 2, 3]", and an empty one gives "[]".
template <typename T>
bool AppendList(std::string& out, const std::any& value) {
    const auto* list = std::any_cast<std::vector<T>>(&value);
    if (!list) return false;
    out += '[';
    for (size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ", ";
        // When T is std::any this copies the element instead of wrapping it in a second any, so
        // TextOf still sees the inner type.
        out += ConsoleAnalyticsReporter::TextOf(std::any((*list)[i]));
    }
    out += ']';
    return true;
}

}  // namespace

void ConsoleAnalyticsReporter::AppendProperties(std::string& builder, const AnyMap* properties, const AnyMap* excluded) {
    if (!properties) return;
    bool first = true;
    for (const auto& [key, value] : *properties) {
        if (excluded && excluded->find(key) != excluded->end()) continue;
        // The separator depends on what was written, not on the position in the map, so a skipped
        // leading key leaves no stray comma. The flag covers this call only: a caller that appends
        // twice to one string has to join the two parts itself.
        if (!first) builder += ", ";
        first = false;
        builder += key;
        builder += '=';
        builder += TextOf(value);
    }
}

std::string ConsoleAnalyticsReporter::TextOf(const std::any& value) {
    const auto& invariant = platform::Culture::Invariant();
    if (!value.has_value()) return {};
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    // any_cast matches the stored type exactly and converts nothing, so each width and signedness
    // needs its own test.
    if (const auto* n = std::any_cast<int32_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<int64_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<uint32_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<uint64_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<int16_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<uint16_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::any_cast<double>(&value)) return platform::NumberFormat::Format(*n, "", invariant);
    if (const auto* n = std::any_cast<float>(&value)) return platform::NumberFormat::Format(*n, "", invariant);
    if (const auto* guid = std::any_cast<platform::Guid>(&value)) return guid->ToString();
    if (const auto* date = std::any_cast<platform::DateTime>(&value))
        return platform::DateTimeFormat::Format(*date, platform::DateTimeFormat::General);
    if (const auto* map = std::any_cast<AnyMap>(&value)) {
        std::string out = "{";
        AppendProperties(out, map, nullptr);
        return out + "}";
    }
    std::string out;
    if (AppendList<std::string>(out, value) || AppendList<std::any>(out, value) || AppendList<AnyMap>(out, value) ||
        AppendList<int32_t>(out, value) || AppendList<int64_t>(out, value) || AppendList<double>(out, value))
        return out;
    // A type that none of the tests recognise gives the same empty text as an absent value.
    return {};
}

void ConsoleAnalyticsReporter::Identify(const std::string& distinctId, const AnyMap& userProperties, const AnyMap& superProperties) {
    _stringBuilder.clear();
    AppendProperties(_stringBuilder, &userProperties, nullptr);
    std::string supers;
    // User properties win over super properties of the same name. With user level=3 and super
    // level=1 and build=7, the line shows "level=3, build=7". The second part is built separately
    // so that the separator is added only when both parts have text.
    AppendProperties(supers, &superProperties, &userProperties);
    if (!_stringBuilder.empty() && !supers.empty()) _stringBuilder += ", ";
    _stringBuilder += supers;
    GameLogger::LogInformation("[Analytics/" + _reporterName + "] Identify id=" + distinctId + " (User={" + _stringBuilder + "})");
}

void ConsoleAnalyticsReporter::ReportEvent(const std::string& eventName, const AnyMap* eventProperties,
                                           const AnyMap* superProperties, bool immediate) {
    _stringBuilder.clear();
    AppendProperties(_stringBuilder, eventProperties, nullptr);
    if (eventProperties && superProperties) _stringBuilder += ", ";
    // A super property is left out when the event has its own value for that key. Without event
    // properties the excluded map is null and every super property is written.
    AppendProperties(_stringBuilder, superProperties, eventProperties);
    GameLogger::LogInformation("[Analytics/" + _reporterName + "] Event `" + eventName + "` {" + _stringBuilder +
                               "}\nImmediate:" + (immediate ? "True" : "False"));
}

void ConsoleAnalyticsReporter::SetUserProperty(const std::string& propertyName, const std::any& value) {
    GameLogger::LogInformation("[Analytics/" + _reporterName + "] Set UserProperty [" + propertyName + ", " + TextOf(value) + "]");
}

void ConsoleAnalyticsReporter::UnsetUserProperty(const std::string& propertyName) {
    GameLogger::LogInformation("[Analytics/" + _reporterName + "] Unset UserProperty [" + propertyName + "]");
}

}  // namespace quorvex

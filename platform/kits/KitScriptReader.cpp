/*
 * Checks one settings section against what the code asks of it. Typed readers fetch their value
 * through Member, which notes the name, and then test its JSON kind or return the fallback. Finish
 * compares the section's names with those noted, so it has to be called last, after every
 * permitted member was asked for.
 */
#include "platform/kits/KitScriptReader.h"

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"

namespace platform {

// The section is held by reference and must outlive the reader. Null is accepted and acts as an
// empty section, so each read gives its fallback.
KitScriptReader::KitScriptReader(const nlohmann::ordered_json& section, std::string name)
    : _section(section), _name(std::move(name)) {
    if (!_section.is_null() && !_section.is_object()) throw FormatException("Kit settings \"" + _name + "\" must be an object.");
}

void KitScriptReader::Fail(const std::string& member, const std::string& why) const {
    throw FormatException("Kit settings \"" + _name + "." + member + "\": " + why);
}

const nlohmann::ordered_json* KitScriptReader::Member(const char* member) {
    // Noted before the lookup, so a member that is present but null counts as read and Finish
    // accepts it, while the caller gets the fallback.
    _read.insert(member);
    if (!_section.is_object()) return nullptr;
    auto it = _section.find(member);
    if (it == _section.end() || it->is_null()) return nullptr;
    return &*it;
}

const nlohmann::ordered_json* KitScriptReader::Raw(const char* member) { return Member(member); }

int32_t KitScriptReader::Int(const char* member, int32_t fallback) {
    const auto* value = Member(member);
    if (!value) return fallback;
    if (!value->is_number_integer()) Fail(member, "expected a whole number.");
    const auto number = value->get<int64_t>();
    // Unsigned values pass the kind test too. One above the int64_t range turns negative in the
    // conversion and is refused here with the other negatives. The fallback is returned earlier
    // and is not range-checked.
    if (number < 0 || number > std::numeric_limits<int32_t>::max()) Fail(member, "expected a whole number from 0.");
    return static_cast<int32_t>(number);
}

double KitScriptReader::Number(const char* member, double fallback) {
    const auto* value = Member(member);
    if (!value) return fallback;
    if (!value->is_number()) Fail(member, "expected a number.");
    return value->get<double>();
}

bool KitScriptReader::Bool(const char* member, bool fallback) {
    const auto* value = Member(member);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(member, "expected true or false.");
    return value->get<bool>();
}

std::string KitScriptReader::Text(const char* member, std::string fallback) {
    const auto* value = Member(member);
    if (!value) return fallback;
    if (!value->is_string()) Fail(member, "expected a text.");
    return value->get<std::string>();
}

std::optional<std::string> KitScriptReader::OptionalText(const char* member, std::optional<std::string> fallback) {
    const auto* value = Member(member);
    if (!value) return fallback;
    if (!value->is_string()) Fail(member, "expected a text.");
    return value->get<std::string>();
}

// The fallback is checked like a value from the file, so it must be one of the choices or an
// absent member fails. Matching is case-sensitive. With choices "Dev" and "Prod", the text "dev"
// matches neither, names grows to "Dev", "Prod" in quotes, and the error lists both.
std::string KitScriptReader::Choice(const char* member, std::initializer_list<const char*> choices, std::string fallback) {
    std::string text = Text(member, fallback);
    std::string names;
    for (const char* choice : choices) {
        if (text == choice) return text;
        names += names.empty() ? std::string("\"") + choice + "\"" : std::string(", \"") + choice + "\"";
    }
    Fail(member, "\"" + text + "\" is not one of " + names + ".");
}

void KitScriptReader::Finish() const {
    if (!_section.is_object()) return;
    // An unknown member fails even when its value is null, as names alone are compared. The first
    // one in document order is reported.
    for (const auto& [key, value] : _section.items()) {
        if (!_read.contains(key)) throw FormatException("Kit settings \"" + _name + "\" has an unknown member \"" + key + "\".");
    }
}

}  // namespace platform

#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

namespace platform {

// Reads one section of the kit settings strictly: a member of the wrong kind, an enum text that
// names no member, or a member nobody asked for raises FormatException naming it, so a typo in
// the settings file never goes unnoticed.
class KitScriptReader {
public:
    KitScriptReader(const nlohmann::ordered_json& section, std::string name);

    int32_t Int(const char* member, int32_t fallback);
    double Number(const char* member, double fallback);
    bool Bool(const char* member, bool fallback);
    std::string Text(const char* member, std::string fallback);
    std::optional<std::string> OptionalText(const char* member, std::optional<std::string> fallback);
    // The member's text, which must be one of the choices.
    std::string Choice(const char* member, std::initializer_list<const char*> choices, std::string fallback);
    const nlohmann::ordered_json* Raw(const char* member);
    // Raises for any member that was not read.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& member, const std::string& why) const;

private:
    const nlohmann::ordered_json* Member(const char* member);

    const nlohmann::ordered_json& _section;
    std::string _name;
    std::set<std::string> _read;
};

}  // namespace platform

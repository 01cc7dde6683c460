/*
 * Parses dotted versions into three numbers and checks the app's version against each configured
 * operator and version pair until one holds.
 */
#include "SellX/SellXSystem/Trigger/SellXGameVersionTrigger.h"

#include <charconv>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SellXGameVersionTrigger::SellXGameVersionTrigger(SellXTriggerData triggerData, std::string currentVersion)
    : SellXTrigger(std::move(triggerData)), _currentVersion(std::move(currentVersion)) {}

std::optional<std::array<int64_t, 3>> SellXGameVersionTrigger::ReadVersion(std::string_view text) {
    std::array<int64_t, 3> parts{};
    size_t count = 0;
    size_t begin = 0;
    while (true) {
        const size_t dot = text.find('.', begin);
        const std::string_view part = text.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Parsing stops at the first non-digit, so "4b" fails the end check; empty and overflowing
        // parts are refused too.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (count < parts.size()) parts[count] = value;
        ++count;
        if (dot == std::string_view::npos) break;
        begin = dot + 1;
    }
    if (count < 3) return std::nullopt;
    return parts;
}

std::optional<bool> SellXGameVersionTrigger::Holds(const std::string& appVersion, const std::string& op, const std::string& version) {
    const auto app = ReadVersion(appVersion);
    const auto wanted = ReadVersion(version);
    if (!app || !wanted) return std::nullopt;
    if (op == "==" || op == "=") return appVersion == version;
    // Arrays compare part by part as numbers, which puts 1.9.5 below 1.10.0; comparing text would
    // reverse them.
    if (op == "<") return *app < *wanted;
    if (op == "<=") return *app <= *wanted;
    if (op == ">") return *app > *wanted;
    if (op == ">=") return *app >= *wanted;
    // An unknown operator is a plain false rather than none, so it causes no warning.
    return false;
}

bool SellXGameVersionTrigger::OnShouldTrigger() {
    // Entries are alternatives, not a range: "<" 1.0.0 with ">=" 1.4.0 holds for 1.5.0 through the
    // second alone.
    for (const auto& [op, version] : _triggerData.data) {
        if (_currentVersion.empty() || op.empty() || version.empty()) continue;
        const std::optional<bool> holds = Holds(_currentVersion, op, version);
        if (!holds) {
            if (!_loggedUnreadable) {
                _loggedUnreadable = true;
                GameLogger::LogWarning("[SellXGameVersionTrigger] : Cannot compare app version " + _currentVersion + " " + op + " " +
                                       version + ", the entry never holds.");
            }
            continue;
        }
        if (*holds) return true;
    }
    return false;
}

}  // namespace quorvex

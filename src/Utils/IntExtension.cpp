/*
 * Reads integers that follow prefixes in a text. Both methods work on UTF-16 units and share one
 * culture-aware parser; failed parses give a false flag or are left out of the list.
 */
#include "Utils/IntExtension.h"

#include <algorithm>

#include "platform/compat/Culture.h"
#include "platform/compat/Parse.h"
#include "platform/compat/Text.h"

namespace quorvex {

namespace {

// Positions count UTF-16 units, as the texts' lengths always have.
bool TryParseUnits(std::u16string_view units, int32_t& value) {
    return platform::Parse::TryInt32(platform::Text::FromUtf16(units), value, *platform::Culture::Current());
}

}  // namespace

std::pair<bool, int32_t> IntExtension::TryParseAfterPrefix(std::string_view fullText, std::string_view prefix) {
    const std::u16string text = platform::Text::ToUtf16(fullText);
    const size_t skip = platform::Text::Utf16Length(prefix);
    int32_t value = 0;
    // The length check comes first, so substr never starts past the end and a text no longer than
    // the prefix fails.
    if (text.size() <= skip || !TryParseUnits(std::u16string_view(text).substr(skip), value)) return {false, 0};
    return {true, value};
}

// Skipped stretches leave no placeholder, so a result's index does not tell which prefix it
// followed.
std::vector<int32_t> IntExtension::TryParseAfterPrefixes(std::string_view fullText, std::span<const std::string> prefixes) {
    std::vector<int32_t> values;
    if (fullText.empty() || prefixes.empty()) return values;
    const std::u16string text = platform::Text::ToUtf16(fullText);
    struct Occurrence {
        size_t start;
        size_t end;
    };
    std::vector<Occurrence> occurrences;
    for (const std::string& prefix : prefixes) {
        // An empty prefix would match at every position and cut the numbers apart.
        if (prefix.empty()) continue;
        const std::u16string units = platform::Text::ToUtf16(prefix);
        // Searching on from hit + 1 also finds overlapping matches: "aa" occurs in "aaa" at 0 and
        // 1.
        for (size_t hit = text.find(units); hit != std::u16string::npos; hit = text.find(units, hit + 1)) {
            occurrences.push_back({hit, hit + units.size()});
        }
    }
    // At equal starts the prefix listed last gets the number: with "A" listed before "AB", "AB5"
    // gives 5.
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.start < b.start; });
    for (size_t i = 0; i < occurrences.size(); ++i) {
        const size_t from = occurrences[i].end;
        // In "A12B7" with prefixes "A" and "B", the first stretch ends where "B" starts, giving
        // 12, and the last runs to the end, giving 7.
        const size_t to = i + 1 < occurrences.size() ? occurrences[i + 1].start : text.size();
        // An overlapping or equal-position next occurrence leaves nothing between the two.
        if (to <= from) continue;
        int32_t value = 0;
        if (TryParseUnits(std::u16string_view(text).substr(from, to - from), value)) values.push_back(value);
    }
    return values;
}

}  // namespace quorvex

#include "Utils/AnalyticString.h"

#include <exception>

#include "platform/compat/Text.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// The first limit UTF-16 units of the line, never ending inside a character.
std::string_view FirstUnits(std::string_view line, size_t limit) {
    if (line.size() <= limit) return line;
    size_t units = 0;
    size_t bytes = 0;
    while (bytes < line.size()) {
        size_t next = bytes + 1;
        while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
        const size_t width = platform::Text::Utf16Length(line.substr(bytes, next - bytes));
        if (units + width > limit) break;
        units += width;
        bytes = next;
    }
    return line.substr(0, bytes);
}

}  // namespace

std::vector<std::string> AnalyticString::SplitString(std::string_view text) {
    std::vector<std::string> pieces;
    if (platform::Text::Trim(text).empty()) return pieces;
    try {
        size_t start = 0;
        while (start <= text.size() && pieces.size() < MAX_STRINGS_COUNT) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view piece = text.substr(start, end - start);
            if (TRUNCATE_STRINGS) piece = FirstUnits(piece, MAX_STRING_LEN);
            piece = platform::Text::Trim(piece);
            if (!piece.empty()) pieces.emplace_back(piece);
            start = end + 1;
        }
    } catch (const std::exception&) {
        GameLogger::LogError("Could not split error string. Sending default...");
        return {std::string(text)};
    }
    return pieces;
}

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"

namespace platform {

// Turns label text into styled characters. Supported tags act; any other text between angle
// brackets, and a supported tag with a bad value, stays as literal characters. Text between
// <noparse> and </noparse> (or the end) is literal whatever it holds.
class RichTextParser {
public:
    struct Character {
        char32_t character = 0;
        int32_t sourceIndex = 0;
        bool isSprite = false;
        bool isLineBreak = false;
        int32_t spriteIndex = -1;
        std::string spriteName;
        Color32 color;
        float size = 0.0f;
        int32_t linkIndex = -1;
        bool bold = false, italic = false, underline = false, strikethrough = false;
    };
    struct Result {
        std::vector<Character> characters;
        std::vector<std::string> linkIds;
    };

    static Result Parse(std::string_view text, bool richText, Color32 color, float fontSize);
    // The same into a result whose lists are reused.
    static void Parse(std::string_view text, bool richText, Color32 color, float fontSize, Result& result);

    // Decodes one UTF-8 sequence at `at`, advancing it; bad bytes give U+FFFD.
    static char32_t DecodeUtf8(std::string_view text, size_t& at);
    static std::string EncodeUtf8(char32_t character);

    static std::optional<Color32> ParseColor(std::string_view value);
};

}  // namespace platform

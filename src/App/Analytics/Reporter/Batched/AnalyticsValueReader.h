#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"

namespace quorvex {

// The analytics value's tolerant JSON reader: commas may stand anywhere between items and none is
// required; an unknown word is null at the top level and fails the container that holds it. A
// failed object or array is an absent result (a null pointer), also inside its parent.
class AnalyticsValueReader {
public:
    enum class Token : int32_t {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,
    };

    static constexpr std::string_view WhiteSpace = " \t\n\r";
    static constexpr std::string_view WordBreak = " \t\n\r{}[],:\"";

    // Containers nest at most this deep.
    static constexpr int32_t MaxDepth = 128;

    // One value from the start of the text. A colon inside an array, nesting past MaxDepth or a \u
    // escape without four hexadecimal digits raises FormatException; a typed object with an
    // unknown kind name raises ArgumentException, and one without "Value" KeyNotFoundException.
    static AnalyticsValue::Ptr Deserialize(std::string_view text);

private:
    explicit AnalyticsValueReader(std::string_view text) : _text(text) {}

    AnalyticsValue::Ptr ParseByToken(Token token);
    AnalyticsValue::Ptr ParseContainer(bool object);
    std::string ParseString();
    double ParseNumber();
    AnalyticsValue::Ptr ParseObject();
    AnalyticsValue::Ptr ParseArray();
    Token NextToken();
    std::string_view NextWord();
    int PeekChar() const { return _at < _text.size() ? static_cast<unsigned char>(_text[_at]) : -1; }
    int NextChar() { return _at < _text.size() ? static_cast<unsigned char>(_text[_at++]) : -1; }
    void EatWhitespace();
    uint32_t ReadHexUnit();

    std::string_view _text;
    size_t _at = 0;
    int32_t _depth = 0;
};

}  // namespace quorvex

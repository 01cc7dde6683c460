/*
 * Splits a resource string into classified, lower-case tokens. GetTokens walks the input once,
 * collects characters in a buffer and closes it at each delimiter and at the end;
 * GetTokenFromString then picks the type, trying keywords first, then integer, then decimal, and
 * falling back to plain string. CleanupString builds the spaced-out text whose character counts
 * the positions of GetTokens imitate, so the spacing rules of the two have to stay in step.
 */
#include "Resource/Parsing/ResourceStringTokenizer.h"

#include "platform/compat/Decimal.h"
#include "platform/compat/Parse.h"
#include "platform/compat/Text.h"
#include "Resource/Parsing/ResourcesLanguage.h"

namespace quorvex {

namespace {

struct Keyword {
    std::string_view text;
    TokenType type;
};

// Words are compared only with keywords of their length; the delimiter rows are answered by a
// switch on the one character.
constexpr Keyword StringToTokenDictionary[] = {
    {"coins", TokenType::Resource},        {"energy", TokenType::Resource},
    {"gems", TokenType::Resource},         {"experience", TokenType::Resource},
    {"remnant", TokenType::Resource},      {"revivetokens", TokenType::Resource},
    {"questtokens", TokenType::Resource},  {"allowance", TokenType::Resource},
    {"dynamic", TokenType::Resource},      {"gear", TokenType::Resource},
    {"gearweight", TokenType::Resource},   {"gearduplicates", TokenType::Resource},
    {"silverkeycard", TokenType::Resource}, {"goldenkeycard", TokenType::Resource},
    {"random_group", TokenType::Resource}, {"trigger", TokenType::Trigger},
    {":", TokenType::Colon},               {"+", TokenType::Plus},
    {",", TokenType::Comma},               {"(", TokenType::ParenthesesOpen},
    {")", TokenType::ParenthesesClosed},   {"[", TokenType::SquareBracketOpen},
    {"]", TokenType::SquareBracketClosed}, {"|", TokenType::Bar},
};

// Writes type only on a match, so the caller's preset value survives a miss. The comparison is
// exact, which means the text must already be in lower case.
bool LookUpKeyword(std::string_view text, TokenType& type) {
    if (text.size() == 1) {
        switch (text.front()) {
            case ':': type = TokenType::Colon; return true;
            case '+': type = TokenType::Plus; return true;
            case ',': type = TokenType::Comma; return true;
            case '(': type = TokenType::ParenthesesOpen; return true;
            case ')': type = TokenType::ParenthesesClosed; return true;
            case '[': type = TokenType::SquareBracketOpen; return true;
            case ']': type = TokenType::SquareBracketClosed; return true;
            case '|': type = TokenType::Bar; return true;
            // A single character never reaches the table below, so a new one-character keyword
            // needs a case here as well as a row.
            default: return false;
        }
    }
    for (const Keyword& keyword : StringToTokenDictionary) {
        if (keyword.text.size() == text.size() && keyword.text == text) {
            type = keyword.type;
            return true;
        }
    }
    return false;
}

// Neither an integer nor a decimal can start with anything else.
bool MayBeNumber(char first) {
    return (first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.' || first == ' ' ||
           (first >= '\t' && first <= '\r');
}

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// These characters must match the cases in LookUpKeyword: one listed only here would still be
// split off, but would not get a delimiter type.
bool IsDelimiter(char c) {
    switch (c) {
        case '+': case ':': case '(': case ')': case '|': case ']': case '[': case ',': return true;
        default: return false;
    }
}

}  // namespace

std::string ResourceStringTokenizer::CleanupString(std::string_view input, std::span<const std::string_view> delimiters,
                                                   std::string_view separator) {
    // Folding comes first, so separator and delimiters are matched against lower-case text.
    std::string text = platform::Text::ToLowerInvariant(input);
    if (!separator.empty()) {
        std::string kept;
        kept.reserve(text.size());
        for (size_t i = 0; i < text.size();) {
            if (text.compare(i, separator.size(), separator) == 0) {
                i += separator.size();
            } else {
                kept += text[i++];
            }
        }
        text = std::move(kept);
    }
    // With a blank as separator and the language's delimiters, "Coins: 5" is first reduced to
    // "coins:5", then becomes "coins : 5" here and leaves with one more blank at the end.
    for (std::string_view delimiter : delimiters) {
        // An empty delimiter would be found at the same place again and again, and the loop below
        // would never end.
        if (delimiter.empty()) continue;
        std::string replaced;
        replaced.reserve(text.size());
        size_t from = 0;
        for (size_t hit = text.find(delimiter); hit != std::string::npos; hit = text.find(delimiter, from)) {
            replaced.append(text, from, hit - from);
            replaced += separator;
            replaced += delimiter;
            replaced += separator;
            from = hit + delimiter.size();
        }
        replaced.append(text, from, std::string::npos);
        text = std::move(replaced);
    }
    text += separator;
    return text;
}

// One pass that reads the cleaned text without building it: every delimiter is a token of its
// own between two blanks, and the counter moves as it would over the cleaned text.
TokenQueue ResourceStringTokenizer::GetTokens(std::string_view rewardString) const {
    TokenQueue tokens;
    std::string current;
    int32_t position = 0;
    // Emits the collected text, if there is any, and empties the buffer. Callers advance the
    // counter in the argument itself, so it moves even when nothing is pending, as between two
    // adjacent delimiters.
    const auto closeAt = [&](int32_t at) {
        if (current.empty()) return;
        tokens.push_back(GetTokenFromString(current, at));
        current.clear();
    };
    for (size_t i = 0; i < rewardString.size();) {
        const char c = ToLowerAscii(rewardString[i]);
        // A blank is dropped without closing the token or moving the counter, so "1 0" reads as
        // the single token "10". Only the space character counts; a tab stays in the token.
        if (c == ResourcesLanguage::SEPARATOR) {
            ++i;
            continue;
        }
        if (IsDelimiter(c)) {
            // The three increments stand for the blank before the delimiter, the delimiter and the
            // blank after it. For "coins:5" this gives coins at 6, the colon at 8 and 5 at 10, so
            // a position lies just past the blank that ends its token.
            closeAt(++position);
            current += c;
            ++position;
            closeAt(++position);
            ++i;
            continue;
        }
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass as ASCII.
        if (static_cast<unsigned char>(c) < 0x80) {
            current += c;
            ++position;
            ++i;
            continue;
        }
        // Neither blanks nor delimiters occur inside a run of non-ASCII bytes.
        size_t end = i;
        while (end < rewardString.size() && static_cast<unsigned char>(rewardString[end]) >= 0x80) ++end;
        // The whole run is lowered at once, because cutting it at an arbitrary byte could split a
        // multi-byte character. The counter then grows by UTF-16 units, not bytes: a lowered "é"
        // takes two bytes in UTF-8 but adds 1.
        const std::string lowered = platform::Text::ToLowerInvariant(rewardString.substr(i, end - i));
        current += lowered;
        position += static_cast<int32_t>(platform::Text::Utf16Length(lowered));
        i = end;
    }
    // The end of the input closes the last token, counting the separator that CleanupString
    // appends.
    closeAt(++position);
    return tokens;
}

// Does not fold case itself, so "Coins" passed in directly becomes a String. Empty input stays
// Unknown. The word "random" is missing from the keyword table and therefore comes out as a String
// too.
Token ResourceStringTokenizer::GetTokenFromString(std::string_view input, int32_t charIndex) {
    Token token{TokenType::Unknown, std::string(input), charIndex};
    if (input.empty() || LookUpKeyword(input, token.Type)) return token;
    int64_t integer = 0;
    platform::Decimal number;
    // Integer is tried before decimal, so a text that both accept is an Integer, while a whole
    // number too large for 64 bits still gets its chance as a decimal.
    if (!MayBeNumber(input.front())) token.Type = TokenType::String;
    else if (platform::Parse::TryInt64(input, integer)) token.Type = TokenType::Integer;
    else if (platform::Decimal::TryParse(input, number)) token.Type = TokenType::Decimal;
    else token.Type = TokenType::String;
    return token;
}

}  // namespace quorvex

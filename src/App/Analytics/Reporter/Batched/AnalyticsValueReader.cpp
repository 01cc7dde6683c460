/*
 * Turns JSON text into a tree of AnalyticsValue nodes by recursive descent over one cursor, _at.
 * NextToken classifies what comes next and ParseByToken picks the method that builds the value,
 * coming back to itself through ParseContainer for nested objects and arrays. NextToken steps over
 * commas, closing brackets and bare words, but leaves the cursor on opening brackets, quotes,
 * colons and the start of a number, so the method that follows must take that step itself. A
 * container that breaks off gives a null pointer, while other faults throw.
 */
#include "App/Analytics/Reporter/Batched/AnalyticsValueReader.h"

#include <charconv>
#include <string>

#include "platform/Exceptions.h"

namespace quorvex {

using Ptr = AnalyticsValue::Ptr;

namespace {

// Encodes one code point as one to four UTF-8 bytes, six bits in each trailing byte. 0xE9 takes
// the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Finds the enum value whose table name equals the member's text. A null pointer is looked up as
// an empty text, and a name the table lacks throws.
template <typename E, typename Names>
E KindNamed(const Names& names, const Ptr& member) {
    const std::string text = member ? member->ToString() : std::string();
    if (auto kind = names.Parse(text)) return *kind;
    throw platform::ArgumentException("Requested value '" + text + "' was not found.");
}

}  // namespace

// Reads one value and stops, so text after it is not looked at. Each call has a reader of its own,
// with cursor and depth starting at zero.
Ptr AnalyticsValueReader::Deserialize(std::string_view text) {
    AnalyticsValueReader reader(text);
    return reader.ParseByToken(reader.NextToken());
}

// Defined beside the reader so that the value's own code does not depend on it.
Ptr AnalyticsValue::Deserialize(std::string_view text) { return AnalyticsValueReader::Deserialize(text); }

void AnalyticsValueReader::EatWhitespace() {
    while (_at < _text.size() && WhiteSpace.find(_text[_at]) != std::string_view::npos) ++_at;
}

// The result is a view into the source text, not a copy; the cursor is left on the break character
// or at the end.
std::string_view AnalyticsValueReader::NextWord() {
    const size_t start = _at;
    while (_at < _text.size() && WordBreak.find(_text[_at]) == std::string_view::npos) ++_at;
    return _text.substr(start, _at - start);
}

AnalyticsValueReader::Token AnalyticsValueReader::NextToken() {
    EatWhitespace();
    const int c = PeekChar();
    switch (c) {
        case -1: return Token::NONE;
        case '"': return Token::STRING;
        case ',': ++_at; return Token::COMMA;
        case ':': return Token::COLON;
        case '[': return Token::SQUARED_OPEN;
        case ']': ++_at; return Token::SQUARED_CLOSE;
        case '{': return Token::CURLY_OPEN;
        case '}': ++_at; return Token::CURLY_CLOSE;
        default: break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Token::NUMBER;
    // The break characters were all dealt with above, so this word has at least one character and
    // the cursor moves on even when the word is unknown.
    const std::string_view word = NextWord();
    if (word == "false") return Token::FALSE;
    if (word == "true") return Token::TRUE;
    if (word == "null") return Token::NULL_;
    return Token::NONE;
}

// The depth check bounds the recursion: 128 nested containers pass and the 129th throws.
Ptr AnalyticsValueReader::ParseContainer(bool object) {
    if (++_depth > MaxDepth)
        throw platform::FormatException("Nesting deeper than " + std::to_string(MaxDepth) + " levels at position " + std::to_string(_at) + ".");
    // Steps over the opening bracket, which NextToken left in place.
    ++_at;
    Ptr value = object ? ParseObject() : ParseArray();
    --_depth;
    return value;
}

Ptr AnalyticsValueReader::ParseByToken(Token token) {
    switch (token) {
        case Token::CURLY_OPEN: return ParseContainer(true);
        case Token::SQUARED_OPEN: return ParseContainer(false);
        case Token::STRING: return AnalyticsValue::Of(ParseString());
        case Token::NUMBER: return AnalyticsValue::Of(ParseNumber());
        case Token::TRUE: return AnalyticsValue::Of(true);
        case Token::FALSE: return AnalyticsValue::Of(false);
        // A null word lands here, and so does a token that cannot start a value.
        default: return AnalyticsValue::Null();
    }
}

double AnalyticsValueReader::ParseNumber() {
    const std::string_view word = NextWord();
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number: 12abc stops at the a and counts as 0, as does a value out
    // of the range of a double.
    if (error != std::errc() || end != word.data() + word.size()) return 0.0;
    return value;
}

uint32_t AnalyticsValueReader::ReadHexUnit() {
    if (_at + 4 > _text.size()) throw platform::FormatException("A \\u escape needs four hexadecimal digits.");
    uint32_t unit = 0;
    const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, unit, 16);
    // The conversion stops at the first character that is no hex digit, so comparing the end
    // pointer rejects 12G4, which would otherwise pass as 0x12.
    if (error != std::errc() || end != _text.data() + _at + 4)
        throw platform::FormatException("A \\u escape needs four hexadecimal digits.");
    _at += 4;
    return unit;
}

// Starts on the opening quote and ends after the closing one. A text that runs out first returns
// what was read so far.
std::string AnalyticsValueReader::ParseString() {
    std::string out;
    NextChar();
    while (true) {
        const int c = NextChar();
        if (c == -1 || c == '"') break;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        const int escaped = NextChar();
        switch (escaped) {
            case -1: return out;
            case '"':
            case '/':
            case '\\': out += static_cast<char>(escaped); break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t unit = ReadHexUnit();
                // A surrogate pair written as two escapes is one character.
                if (unit >= 0xD800 && unit < 0xDC00 && _at + 6 <= _text.size() && _text[_at] == '\\' && _text[_at + 1] == 'u') {
                    const size_t mark = _at;
                    _at += 2;
                    const uint32_t low = ReadHexUnit();
                    if (low >= 0xDC00 && low < 0xE000) unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    else _at = mark;
                }
                AppendUtf8(out, unit);
                break;
            }
            default: break;  // an unknown escape is dropped with its backslash
        }
    }
    return out;
}

Ptr AnalyticsValueReader::ParseObject() {
    AnalyticsValue::Members members;
    while (true) {
        const Token token = NextToken();
        if (token == Token::COMMA) continue;
        if (token == Token::NONE) return nullptr;
        if (token == Token::CURLY_CLOSE) break;
        std::string key = ParseString();
        if (NextToken() != Token::COLON) return nullptr;
        // NextToken leaves the colon unread, so it is skipped here before the value.
        ++_at;
        // A key that comes twice keeps its last value. A nested container that failed is stored as
        // a null pointer.
        members[key] = ParseByToken(NextToken());
    }
    // An object with both members is a typed wrapper: it is replaced by its own Value node, which
    // takes the two named kinds. SetKinds changes the labels and leaves the payload alone.
    if (members.find("JsonType") != members.end() && members.find("DataType") != members.end()) {
        auto value = members.find("Value");
        if (value == members.end()) throw platform::KeyNotFoundException("The given key 'Value' was not present in the dictionary.");
        const auto valueType = KindNamed<AnalyticsValue::ValueTypes>(AnalyticsValue::ValueTypeNames, members["JsonType"]);
        const auto dataType = KindNamed<AnalyticsValue::DataTypes>(AnalyticsValue::DataTypeNames, members["DataType"]);
        Ptr result = value->second ? value->second : AnalyticsValue::Null();
        result->SetKinds(valueType, dataType);
        return result;
    }
    return AnalyticsValue::Of(members);
}

Ptr AnalyticsValueReader::ParseArray() {
    auto array = AnalyticsValue::Array();
    while (true) {
        const Token token = NextToken();
        if (token == Token::COMMA) continue;
        // The text ended, or an unknown word came, before the closing bracket, so the elements
        // read so far are given up.
        if (token == Token::NONE) return nullptr;
        if (token == Token::SQUARED_CLOSE) break;
        // A colon is not consumed by the token reader, so reading on would never move.
        if (token == Token::COLON) throw platform::FormatException("Unexpected ':' at position " + std::to_string(_at) + ".");
        array->Add(ParseByToken(token));
    }
    return array;
}

}  // namespace quorvex

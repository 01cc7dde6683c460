/*
 * Walks the text once from left to right, keeping a running Style that opening tags change and
 * closing tags undo; each emitted character takes a snapshot of it. The small parsers near the top
 * reject bad values by returning nullopt, which makes the tag handler refuse the tag. A refused
 * tag has its opening bracket emitted as a plain character, and scanning resumes right behind it.
 * The UTF-8 helpers step by whole sequences, while source indexes stay byte offsets into the
 * input.
 */
#include "platform/text/RichTextParser.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Colours and sizes are stacks, so closing an inner tag brings back the outer value. Bold, italic,
// underline and strike are nesting depths: in "<b><b>x</b>y</b>" the y is still bold at depth 1.
// Alpha and link have a single slot and do not nest.
struct Style {
    Color32 baseColor;
    std::vector<Color32> colors;
    std::optional<uint8_t> alpha;
    float baseSize = 0.0f;
    std::vector<float> sizes;
    int bold = 0, italic = 0, underline = 0, strike = 0;
    int32_t link = -1;

    Color32 Color() const {
        Color32 c = colors.empty() ? baseColor : colors.back();
        // The override applies to whichever colour is current, so it outlasts a colour tag opened
        // after it: "<alpha=#80><color=red>" gives red with alpha 128.
        if (alpha) c.a = *alpha;
        return c;
    }
    float Size() const { return sizes.empty() ? baseSize : sizes.back(); }
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The length test keeps a lone quote from counting as both its opening and closing mark.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<int32_t> ParseInt(std::string_view s) {
    s = Unquote(s);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string has to be consumed, so "12px" is refused, as are values too large for the
    // type.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also accepts "inf" and "nan", which must not reach the size arithmetic.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<uint8_t> HexByte(std::string_view s) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    // Exactly two hex digits pass: "80" gives 128, while "8" and "8g" are refused.
    if (ec != std::errc() || end != s.data() + s.size() || s.size() != 2) return std::nullopt;
    return static_cast<uint8_t>(value);
}

// Name and value of "name=value", or of "name attr=value" for the sprite's attribute form.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool hasValue = false;
};

// Cuts at the first '=' or space. "size=20" gives name "size" and value "20" with hasValue set;
// "sprite index=3" gives name "sprite" and value "index=3" with hasValue clear, and splitting that
// value again yields the attribute.
Tag Split(std::string_view body) {
    Tag tag;
    size_t cut = body.find_first_of("= ");
    if (cut == std::string_view::npos) {
        tag.name = body;
        return tag;
    }
    tag.name = body.substr(0, cut);
    if (body[cut] == '=') {
        tag.value = body.substr(cut + 1);
        tag.hasValue = true;
    } else {
        tag.value = Trim(body.substr(cut + 1));
    }
    return tag;
}

}  // namespace

// Needs at < text.size(). At least one byte is consumed even on bad input, so loops driven by the
// offset come to an end. For the bytes E2 82 AC the lead contributes 0x02, the next byte makes
// 0x82, and the last makes 0x20AC.
char32_t RichTextParser::DecodeUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is left unread, because it may start a valid character of its own.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    // Four-byte leads can carry values beyond the last Unicode code point.
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

// The value's range picks the sequence length; the lead byte takes the top bits and each following
// byte six more. U+20AC falls in the three-byte range and becomes E2 82 AC.
std::string RichTextParser::EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<Color32> RichTextParser::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        // Seven characters are '#' and three byte pairs; nine add an alpha pair. "#FF800080" gives
        // 255, 128, 0 with alpha 128, and without the last pair alpha is 255.
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        auto r = HexByte(value.substr(1, 2)), g = HexByte(value.substr(3, 2)), b = HexByte(value.substr(5, 2));
        auto a = value.size() == 9 ? HexByte(value.substr(7, 2)) : std::optional<uint8_t>(255);
        if (!r || !g || !b || !a) return std::nullopt;
        return Color32{*r, *g, *b, *a};
    }
    struct Named {
        const char* name;
        Color32 color;
    };
    static const Named named[] = {
        {"black", {0, 0, 0, 255}},     {"blue", {0, 0, 255, 255}},     {"green", {0, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}}, {"purple", {160, 32, 240, 255}}, {"red", {255, 0, 0, 255}},
        {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
    };
    for (const auto& n : named) {
        if (EqualsIgnoreCase(value, n.name)) return n.color;
    }
    return std::nullopt;
}

RichTextParser::Result RichTextParser::Parse(std::string_view text, bool richText, Color32 color, float fontSize) {
    Result result;
    Parse(text, richText, color, fontSize, result);
    return result;
}

void RichTextParser::Parse(std::string_view text, bool richText, Color32 color, float fontSize, Result& result) {
    // Clearing keeps the capacity of both lists, which is what makes reusing a result worthwhile.
    result.characters.clear();
    result.linkIds.clear();
    Style style;
    style.baseColor = color;
    style.baseSize = fontSize;

    auto emit = [&](char32_t c, int32_t source) {
        Character ch;
        ch.character = c;
        ch.sourceIndex = source;
        ch.isLineBreak = c == U'\n';
        ch.color = style.Color();
        ch.size = style.Size();
        ch.linkIndex = style.link;
        ch.bold = style.bold > 0;
        ch.italic = style.italic > 0;
        ch.underline = style.underline > 0;
        ch.strikethrough = style.strike > 0;
        result.characters.push_back(ch);
        // The pointer is good only until the next emit, which may move the vector's storage.
        return &result.characters.back();
    };

    // Applies a tag body; false when it is not one we support, so it stays literal.
    auto apply = [&](std::string_view body, int32_t source) -> bool {
        // Spaces just inside the brackets mark ordinary text, as in "a < b > c".
        if (body.empty() || body.front() == ' ' || body.back() == ' ') return false;
        if (body.front() == '/') {
            std::string_view name = body.substr(1);
            // A closing tag with nothing open is still accepted and disappears from the output;
            // the emptiness check here and the depth check below keep it harmless.
            auto pop = [](auto& stack) {
                if (!stack.empty()) stack.pop_back();
            };
            auto dec = [](int& depth) {
                if (depth > 0) --depth;
            };
            if (EqualsIgnoreCase(name, "color")) return pop(style.colors), true;
            // One closing tag clears the override, however many alpha tags came before it.
            if (EqualsIgnoreCase(name, "alpha")) return style.alpha.reset(), true;
            if (EqualsIgnoreCase(name, "size")) return pop(style.sizes), true;
            if (EqualsIgnoreCase(name, "link")) return style.link = -1, true;
            if (EqualsIgnoreCase(name, "b")) return dec(style.bold), true;
            if (EqualsIgnoreCase(name, "i")) return dec(style.italic), true;
            if (EqualsIgnoreCase(name, "u")) return dec(style.underline), true;
            if (EqualsIgnoreCase(name, "s")) return dec(style.strike), true;
            return false;
        }
        Tag tag = Split(body);
        // Bare names only; "b x" carries a value and ends up refused further down.
        if (!tag.hasValue && tag.value.empty()) {
            if (EqualsIgnoreCase(tag.name, "b")) return ++style.bold, true;
            if (EqualsIgnoreCase(tag.name, "i")) return ++style.italic, true;
            if (EqualsIgnoreCase(tag.name, "u")) return ++style.underline, true;
            if (EqualsIgnoreCase(tag.name, "s")) return ++style.strike, true;
            if (EqualsIgnoreCase(tag.name, "br")) return emit(U'\n', source), true;
            return false;
        }
        // Takes "sprite=3", "sprite index=3" or "sprite name=x". The value is checked in full
        // before anything is emitted, so a refused tag leaves no stray character behind.
        if (EqualsIgnoreCase(tag.name, "sprite")) {
            int32_t index = -1;
            std::string name;
            if (tag.hasValue) {
                auto n = ParseInt(tag.value);
                if (!n || *n < 0) return false;
                index = *n;
            } else {
                Tag attribute = Split(tag.value);
                if (!attribute.hasValue) return false;
                if (EqualsIgnoreCase(attribute.name, "index")) {
                    auto n = ParseInt(attribute.value);
                    if (!n || *n < 0) return false;
                    index = *n;
                } else if (EqualsIgnoreCase(attribute.name, "name")) {
                    name = std::string(Unquote(attribute.value));
                    if (name.empty()) return false;
                } else {
                    return false;
                }
            }
            // U+FFFC, the object replacement character, holds the sprite's place in the character
            // list.
            Character* ch = emit(U'\uFFFC', source);
            ch->isSprite = true;
            ch->spriteIndex = index;
            ch->spriteName = std::move(name);
            return true;
        }
        if (!tag.hasValue) return false;
        if (EqualsIgnoreCase(tag.name, "color")) {
            auto c = ParseColor(tag.value);
            if (!c) return false;
            style.colors.push_back(*c);
            return true;
        }
        if (EqualsIgnoreCase(tag.name, "alpha")) {
            std::string_view v = Unquote(tag.value);
            if (v.size() != 3 || v.front() != '#') return false;
            auto a = HexByte(v.substr(1));
            if (!a) return false;
            style.alpha = *a;
            return true;
        }
        if (EqualsIgnoreCase(tag.name, "link")) {
            // The list size before the append is the new entry's index, so the first link gets 0.
            // A repeated id gets its own entry.
            style.link = static_cast<int32_t>(result.linkIds.size());
            result.linkIds.emplace_back(Unquote(tag.value));
            return true;
        }
        if (EqualsIgnoreCase(tag.name, "size")) {
            std::string_view v = Unquote(tag.value);
            const bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            // Percentages and signed values build on the current size, not the base one: inside
            // size 20, "150%" gives 30, "+4" gives 24 and "-4" gives 16. The plus sign is stripped
            // because from_chars does not accept it, whereas it reads a minus itself.
            const bool relative = !percent && !v.empty() && (v.front() == '+' || v.front() == '-');
            std::string_view digits = !v.empty() && v.front() == '+' ? v.substr(1) : v;
            auto n = ParseFloat(digits);
            if (!n) return false;
            float size = percent ? style.Size() * *n / 100.0f : relative ? style.Size() + *n : *n;
            style.sizes.push_back(size < 0.0f ? 0.0f : size);
            return true;
        }
        return false;
    };

    constexpr std::string_view NoParseOpen = "<noparse>";
    constexpr std::string_view NoParseClose = "</noparse>";
    // Index of the next closing noparse tag at or after `from`, any letter case.
    auto findNoParseClose = [&](size_t from) {
        // substr clips at the end of the text, so a shortened tail simply fails to match.
        for (size_t i = text.find('<', from); i != std::string_view::npos; i = text.find('<', i + 1))
            if (EqualsIgnoreCase(text.substr(i, NoParseClose.size()), NoParseClose)) return i;
        return std::string_view::npos;
    };

    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        if (richText && EqualsIgnoreCase(text.substr(at, NoParseOpen.size()), NoParseOpen)) {
            // Everything up to the closing tag (or the end) is literal text.
            const size_t close = findNoParseClose(at + NoParseOpen.size());
            const size_t end = close == std::string_view::npos ? text.size() : close;
            at += NoParseOpen.size();
            // A sequence broken off before the closing tag cannot swallow its '<', which is not a
            // continuation byte, so the loop stops exactly at end.
            while (at < end) {
                const size_t source = at;
                const char32_t c = DecodeUtf8(text, at);
                // Dropping carriage returns turns a CR LF pair into one line break.
                if (c != U'\r') emit(c, static_cast<int32_t>(source));
            }
            at = close == std::string_view::npos ? text.size() : close + NoParseClose.size();
            continue;
        }
        if (richText && text[at] == '<') {
            const size_t close = text.find('>', at + 1);
            const size_t nextOpen = text.find('<', at + 1);
            // Another '<' before the '>' means this one opens no tag: in "a<<b>x" the first
            // bracket is literal and "<b>" still acts. apply stands last because it changes the
            // style and may emit, so the bracket checks must pass first.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                apply(text.substr(at + 1, close - at - 1), static_cast<int32_t>(start))) {
                at = close + 1;
                continue;
            }
        }
        // Plain text and refused tags arrive here. Just one character is taken, so a tag later in
        // the refused text can still be recognised.
        char32_t c = DecodeUtf8(text, at);
        if (c == U'\r') continue;
        emit(c, static_cast<int32_t>(start));
    }
}

}  // namespace platform

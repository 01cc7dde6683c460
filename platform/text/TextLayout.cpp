/*
 * Lays out text without drawing it: the parser turns the string into styled characters, BreakLines
 * groups them into index ranges, and Build walks those ranges to emit character boxes, line
 * records, link spans and a quad for each visible character. A line holds no text, only a start
 * and a count into the parsed list. The ranges follow on from one another and cover every parsed
 * character, line breaks included, so indices in the result match those of the parse. Y points up,
 * so lines are placed from the top by subtracting heights.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/RichTextParser.h"

namespace platform {
namespace {

using Parsed = RichTextParser::Character;

// One set serves wrapping, trimming of line ends and visibility, so a character added here changes
// all three.
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u00A0' || c == U'\u3000' || c == U'\u200B';
}

// A line break takes no width but still counts as a character of its line.
float Advance(const Parsed& c) {
    if (c.isLineBreak) return 0.0f;
    return c.isSprite ? TextLayout::SpriteAdvance(c.size) : TextLayout::GlyphAdvance(c.size);
}

struct Line {
    // The half-open range [first, first + count) of the parsed characters.
    size_t first = 0, count = 0;
};

void BreakLines(const std::vector<Parsed>& chars, bool wrap, float width, std::vector<Line>& lines) {
    lines.clear();
    Line line;
    float lineWidth = 0.0f;
    size_t lastSpace = std::numeric_limits<size_t>::max();
    // A width of zero or less turns wrapping off; otherwise every character would land on a line
    // of its own.
    const bool wraps = wrap && width > 0.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Parsed& c = chars[i];
        const float a = Advance(c);
        const bool space = IsWhiteSpace(c.character) && !c.isSprite;
        // White space never starts a new line, so spaces may hang past the edge. A line must hold
        // something before it can break, which lets a character wider than the line still be
        // placed. The small slack absorbs rounding in the running sum.
        if (wraps && !space && line.count > 0 && lineWidth + a > width + 1e-4f) {
            if (lastSpace != std::numeric_limits<size_t>::max()) {
                // With room for five glyphs, "aaa bbb" overflows at i = 5 with lastSpace = 3: the
                // first line keeps 4 characters, space included, and the next starts at 4 with the
                // one "b" already passed.
                const size_t keep = lastSpace + 1 - line.first;
                lines.push_back(Line{line.first, keep});
                line = Line{lastSpace + 1, i - lastSpace - 1};
            } else {
                lines.push_back(line);
                line = Line{i, 0};
            }
            lineWidth = 0.0f;
            // Characters carried over were measured as part of the old line, so the new line's
            // width is summed afresh before the current character is added.
            for (size_t k = line.first; k < line.first + line.count; ++k) lineWidth += Advance(chars[k]);
            lastSpace = std::numeric_limits<size_t>::max();
        }
        ++line.count;
        lineWidth += a;
        if (space) lastSpace = i;
        if (c.isLineBreak) {
            lines.push_back(line);
            line = Line{i + 1, 0};
            lineWidth = 0.0f;
            lastSpace = std::numeric_limits<size_t>::max();
        }
    }
    // Text that ends in a break gets an empty last line: "a\n" gives {0, 2} and {2, 0}. Empty text
    // gives no lines at all.
    if (line.count > 0 || (!chars.empty() && chars.back().isLineBreak)) lines.push_back(line);
}

// The lists one layout works through, kept per thread between layouts.
struct Scratch {
    RichTextParser::Result parsed;
    std::vector<Line> lines;
    // Split at line breaks only, to measure the preferred width.
    std::vector<Line> unwrapped;
};

// Width without the trailing white space, which alignment ignores.
float VisibleWidth(const std::vector<Parsed>& chars, const Line& line) {
    // A line of nothing but spaces comes out zero wide. A sprite ends the trimming whatever
    // character it carries.
    size_t end = line.first + line.count;
    while (end > line.first && IsWhiteSpace(chars[end - 1].character) && !chars[end - 1].isSprite) --end;
    float width = 0.0f;
    for (size_t i = line.first; i < end; ++i) width += Advance(chars[i]);
    return width;
}

// The fallback gives an empty line, such as the one after a final break, a height of its own.
float MaxSize(const std::vector<Parsed>& chars, const Line& line, float fallback) {
    float size = 0.0f;
    for (size_t i = line.first; i < line.first + line.count; ++i) size = std::max(size, chars[i].size);
    return size > 0.0f ? size : fallback;
}

// Column and Row rely on alignment values running row by row in threes: 5 gives column 2 and row
// 1, which is right-aligned in the middle row.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

TextInfo TextLayout::Build(std::string_view text, const Settings& s) {
    TextInfo info;
    Build(text, s, info);
    return info;
}

void TextLayout::Build(std::string_view text, const Settings& s, TextInfo& info) {
    info.characters.clear();
    info.links.clear();
    info.lines.clear();
    for (auto& mesh : info.subMeshes) {
        mesh.vertices.clear();
        mesh.uvs0.clear();
        mesh.colors32.clear();
    }
    info.bounds = Bounds();
    // Every layout on this thread shares these lists, so their contents last only until the next
    // Build.
    thread_local Scratch scratch;
    auto& parsed = scratch.parsed;
    RichTextParser::Parse(text, s.richText, s.color, s.fontSize, parsed);
    const auto& chars = parsed.characters;
    info.characterCount = static_cast<int32_t>(chars.size());

    const float left = s.rect.xMin() + s.margins.x;
    const float right = s.rect.xMax() - s.margins.z;
    const float top = s.rect.yMax() - s.margins.y;
    const float bottom = s.rect.yMin() + s.margins.w;
    const float width = right - left;

    auto& lines = scratch.lines;
    BreakLines(chars, s.wordWrapping, width, lines);
    float totalHeight = 0.0f;
    for (const auto& line : lines) totalHeight += LineHeight(MaxSize(chars, line, s.fontSize));
    float unwrappedWidth = 0.0f;
    // Measured without wrapping, the preferred width does not depend on the rectangle. The
    // preferred height comes from the wrapped lines and so changes with the current width.
    BreakLines(chars, false, 0.0f, scratch.unwrapped);
    for (const auto& line : scratch.unwrapped) unwrappedWidth = std::max(unwrappedWidth, VisibleWidth(chars, line));
    info.preferredWidth = unwrappedWidth + s.margins.x + s.margins.z;
    info.preferredHeight = totalHeight + s.margins.y + s.margins.w;

    // The top edge of the first line. With top 100, bottom 0 and 48 of text it is 100, 74 or 48
    // for the three rows.
    float lineTop = top;
    if (Row(s.alignment) == 1) lineTop = (top + bottom) * 0.5f + totalHeight * 0.5f;
    if (Row(s.alignment) == 2) lineTop = bottom + totalHeight;

    // The -1 marks a link whose first character has not been met yet.
    for (auto& link : parsed.linkIds) info.links.push_back(TextLinkInfo{link, -1, 0});

    // The box starts inside out, so the first visible character sets all four sides and an
    // untouched box can be told apart at the end.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    int32_t vertexCounts[2] = {0, 0};
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float lineSize = MaxSize(chars, line, s.fontSize);
        const float height = LineHeight(lineSize);
        const float lineWidth = VisibleWidth(chars, line);
        float pen = left;
        if (Column(s.alignment) == 1) pen = (left + right) * 0.5f - lineWidth * 0.5f;
        if (Column(s.alignment) == 2) pen = right - lineWidth;
        // A line is 1.2 sizes high, which leaves 0.1 below and above the largest character: size
        // 10 with lineTop 100 puts the bottom at 89 and the top at 99. Smaller characters share
        // that bottom.
        const float baseline = lineTop - height + 0.1f * lineSize;
        info.lines.push_back(TextLineInfo{static_cast<int32_t>(line.first), static_cast<int32_t>(line.count), lineWidth, height});

        for (size_t i = line.first; i < line.first + line.count; ++i) {
            const Parsed& c = chars[i];
            const float advance = Advance(c);
            TextCharacterInfo ch;
            ch.character = c.character;
            ch.index = c.sourceIndex;
            ch.isVisible = !c.isLineBreak && (c.isSprite || !IsWhiteSpace(c.character));
            ch.subMesh = c.isSprite ? 1 : 0;
            ch.bottomLeft = Vector3{pen, baseline, 0.0f};
            ch.topRight = Vector3{pen + advance, baseline + c.size, 0.0f};
            // Sprites keep their own colours and take only the alpha of the text.
            ch.color = c.isSprite ? Color32{255, 255, 255, c.color.a} : c.color;
            ch.pointSize = c.size;
            ch.lineNumber = static_cast<int32_t>(l);
            ch.linkIndex = c.linkIndex;
            ch.spriteIndex = c.spriteIndex;
            ch.spriteName = c.spriteName;
            ch.bold = c.bold;
            ch.italic = c.italic;
            ch.underline = c.underline;
            ch.strikethrough = c.strikethrough;
            if (ch.isVisible) {
                auto& mesh = info.subMeshes[static_cast<size_t>(ch.subMesh)];
                // Vertices are numbered separately in each submesh, so the step of four must match
                // the four corners inserted below.
                ch.vertexIndex = vertexCounts[ch.subMesh];
                vertexCounts[ch.subMesh] += 4;
                const Vector3 bl = ch.bottomLeft, tr = ch.topRight;
                // Corners run bottom left, top left, top right, bottom right; the texture
                // coordinates must keep the same order.
                mesh.vertices.insert(mesh.vertices.end(), {bl, Vector3{bl.x, tr.y, 0.0f}, tr, Vector3{tr.x, bl.y, 0.0f}});
                mesh.uvs0.insert(mesh.uvs0.end(), {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
                mesh.colors32.insert(mesh.colors32.end(), 4, ch.color);
                minX = std::min(minX, bl.x);
                minY = std::min(minY, bl.y);
                maxX = std::max(maxX, tr.x);
                maxY = std::max(maxY, tr.y);
            }
            if (c.linkIndex >= 0) {
                auto& link = info.links[static_cast<size_t>(c.linkIndex)];
                // The list's size is this character's index only until it is appended below.
                // Invisible characters count towards the link too.
                if (link.firstCharacterIndex < 0) link.firstCharacterIndex = static_cast<int32_t>(info.characters.size());
                ++link.characterCount;
            }
            info.characters.push_back(std::move(ch));
            pen += advance;
        }
        lineTop -= height;
    }
    for (auto& link : info.links) {
        // A link around no characters ends as start 0, count 0.
        if (link.firstCharacterIndex < 0) link.firstCharacterIndex = 0;
    }
    // Without a visible character the box is still inside out, and the bounds keep their default.
    if (maxX >= minX) {
        info.bounds.center = Vector3{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0.0f};
        info.bounds.extents = Vector3{(maxX - minX) * 0.5f, (maxY - minY) * 0.5f, 0.0f};
    }
}

}  // namespace platform

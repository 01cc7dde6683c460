#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace quorvex::tests::TextLayoutTest {

namespace {

// A 200 × 100 label whose top-left corner is at the origin, at font size 10.
TextLayout::Settings Label(TextAlignment alignment = TextAlignment::TopLeft) {
    TextLayout::Settings s;
    // The y axis points up, so the rect runs from -100 to 0 and text laid out from the top has
    // negative y values.
    s.rect = Rect{0, -100, 200, 100};
    s.fontSize = 10.0f;
    s.alignment = alignment;
    s.color = Color32{10, 20, 30, 255};
    return s;
}

std::u32string Characters(const TextInfo& info) {
    std::u32string out;
    for (const auto& c : info.characters) out += c.character;
    return out;
}

}  // namespace

TEST(TextLayout, CountsCharactersAfterTagRemoval) {
    struct Case {
        std::string text;
        std::u32string characters;
        int sprites;
    };
    // A recognised tag vanishes, a sprite becomes the single character U+FFFC and <br> becomes a
    // line break that counts. Unknown or malformed tags stay as literal text. Inside <noparse>
    // everything is literal up to its closing tag, or to the end of the text if there is none, and
    // tag names ignore case.
    const Case cases[] = {
        {"ab c", U"ab c", 0},
        {"<b>Hi</b> <i>there</i>", U"Hi there", 0},
        {"<sprite=1>x", U"\uFFFCx", 1},
        {"<sprite index=0> 5", U"\uFFFC 5", 1},
        {"<sprite name=\"coin\">", U"\uFFFC", 1},
        {"<color=#FF0000>R</color><alpha=#80>G", U"RG", 0},
        {"<size=200%>A</size>a<br>b", U"Aa\nb", 0},
        {"<link=\"tos\">Terms</link>", U"Terms", 0},
        {"<unknown>x", U"<unknown>x", 0},
        {"<color=#zz>x", U"<color=#zz>x", 0},
        {"<sprite=-1>", U"<sprite=-1>", 0},
        {"a < b > c", U"a < b > c", 0},
        {"caf\xC3\xA9", U"caf\u00E9", 0},
        {"<noparse><color=red>x</noparse>y", U"<color=red>xy", 0},
        {"<NOPARSE><sprite=1></noparse><b>z</b>", U"<sprite=1>z", 0},
        {"a<noparse><b>open", U"a<b>open", 0},
    };
    for (const auto& c : cases) {
        auto info = TextLayout::Build(c.text, Label());
        EXPECT_EQ(info.characterCount, static_cast<int>(c.characters.size())) << c.text;
        EXPECT_EQ(Characters(info), c.characters) << c.text;
        int sprites = 0;
        for (const auto& ch : info.characters) sprites += ch.subMesh == 1;
        EXPECT_EQ(sprites, c.sprites) << c.text;
        // Each sprite is one quad of four vertices; without sprites the sub-mesh is empty.
        EXPECT_EQ(info.subMeshes[1].vertices.size(), static_cast<size_t>(4 * c.sprites)) << c.text;
    }
}

TEST(TextLayout, PlainTextKeepsTagsLiteral) {
    auto settings = Label();
    settings.richText = false;
    // All characters count when tags are off: 3 for "<b>", 1 for "x" and 4 for "</b>".
    EXPECT_EQ(TextLayout::Build("<b>x</b>", settings).characterCount, 8);
}

TEST(TextLayout, VertexOrderOfAbSpaceC) {
    auto info = TextLayout::Build("ab c", Label());
    ASSERT_EQ(info.characterCount, 4);
    EXPECT_FALSE(info.characters[2].isVisible);
    // Vertex indices count only drawn characters: "a" and "b" use 0 to 7, so "c" starts at 8, not
    // at 12.
    EXPECT_EQ(info.characters[3].vertexIndex, 8) << "the space has no quad";
    const auto& vertices = info.subMeshes[0].vertices;
    ASSERT_EQ(vertices.size(), 12u);
    // Line height 12, baseline one tenth of the size above the line's bottom; glyphs 5 wide.
    const Vector3 a[] = {{0, -11, 0}, {0, -1, 0}, {5, -1, 0}, {5, -11, 0}};
    // The space still advances the pen, so "c" starts at 3 × 5 = 15.
    const Vector3 c[] = {{15, -11, 0}, {15, -1, 0}, {20, -1, 0}, {20, -11, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[static_cast<size_t>(i)], a[i]) << i;
        EXPECT_EQ(vertices[static_cast<size_t>(8 + i)], c[i]) << i;
    }
    EXPECT_EQ(info.characters[3].bottomLeft, c[0]);
    EXPECT_EQ(info.characters[3].topRight, c[2]);
    EXPECT_EQ(info.subMeshes[0].colors32[0], (Color32{10, 20, 30, 255}));
    EXPECT_EQ(info.bounds.min(), (Vector3{0, -11, 0}));
    EXPECT_EQ(info.bounds.max(), (Vector3{20, -1, 0}));
}

TEST(TextLayout, ColourAndAlphaTagsTintTheirCharacters) {
    auto info = TextLayout::Build("<color=#FF000080>r</color><color=blue>b<alpha=#40>a</color>d", Label());
    ASSERT_EQ(info.characterCount, 4);
    // The last two digits of an eight-digit colour are its alpha: 80 in hexadecimal is 128.
    EXPECT_EQ(info.characters[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(info.characters[1].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(info.characters[2].color, (Color32{0, 0, 255, 0x40}));
    // Closing the colour brings back the label's red, green and blue, but the alpha tag is not
    // undone with it.
    EXPECT_EQ(info.characters[3].color, (Color32{10, 20, 30, 0x40})) << "alpha holds past </color>";
}

TEST(TextLayout, BreaksLinesAndWrapsAtSpaces) {
    auto settings = Label();
    // At width 12, "aa" takes 10 and fits, while adding " b" would take 20, so "bb" moves to the
    // next line. The space may hang over the edge without causing a break.
    settings.rect = Rect{0, -100, 12, 100};
    auto info = TextLayout::Build("aa bb\nc", settings);
    ASSERT_EQ(info.lines.size(), 3u);
    EXPECT_EQ(info.lines[0].characterCount, 3) << "the space stays at the end of its line";
    EXPECT_EQ(info.lines[1].characterCount, 3) << "\"bb\" and the line break";
    EXPECT_EQ(info.characters[3].lineNumber, 1);
    EXPECT_EQ(info.characters[3].bottomLeft.x, 0.0f);
    // Character 6 is "c" on the third line, whose bottom is at -36; the baseline lies 1 above it.
    EXPECT_FLOAT_EQ(info.characters[6].bottomLeft.y, -35.0f);
    EXPECT_FLOAT_EQ(info.preferredHeight, 36.0f);
    // The longest unwrapped line is "aa bb", 5 characters × 5 = 25.
    EXPECT_FLOAT_EQ(info.preferredWidth, 25.0f) << "preferred width ignores wrapping";

    // One glyph of 5 fits in 7 but two need 10, so each character gets its own line.
    settings.rect.width = 7;
    info = TextLayout::Build("abcd", settings);
    EXPECT_EQ(info.lines.size(), 4u) << "a word wider than the line breaks between characters";
}

TEST(TextLayout, AlignsLinesAndSizesSprites) {
    struct Case {
        TextAlignment alignment;
        float x, y;
    };
    // The line is 5 + 10 = 15 wide, as the trailing space is left out. Centred, x is (200 - 15) /
    // 2 = 92.5; right-aligned it is 185. Vertically centred, the line runs from -44 to -56 with
    // its baseline at -55; at the bottom it ends at -100 with its baseline at -99.
    const Case cases[] = {
        {TextAlignment::TopLeft, 0, -11},        {TextAlignment::Center, 92.5f, -55},
        {TextAlignment::BottomRight, 185, -99},  {TextAlignment::Top, 92.5f, -11},
    };
    for (const auto& c : cases) {
        auto info = TextLayout::Build("a<sprite=2> ", Label(c.alignment));
        EXPECT_FLOAT_EQ(info.characters[0].bottomLeft.x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(info.characters[0].bottomLeft.y, c.y) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(info.characters[1].topRight.x - info.characters[1].bottomLeft.x, 10.0f);
        EXPECT_EQ(info.characters[1].spriteIndex, 2);
    }
}

TEST(TextLayout, LinksCoverTheirCharacters) {
    // The id may be given with or without quotes.
    auto info = TextLayout::Build("see <link=\"terms\">terms</link> and <link=privacy>privacy</link>", Label());
    ASSERT_EQ(info.links.size(), 2u);
    EXPECT_EQ(info.links[0].id, "terms");
    // "see " fills characters 0 to 3, so the first link covers 4 to 8; a character outside a link
    // has index -1.
    EXPECT_EQ(info.links[0].firstCharacterIndex, 4);
    EXPECT_EQ(info.links[0].characterCount, 5);
    EXPECT_EQ(info.links[1].id, "privacy");
    EXPECT_EQ(info.characters[info.links[1].firstCharacterIndex].linkIndex, 1);
    EXPECT_EQ(info.characters[3].linkIndex, -1);
}

}  // namespace quorvex::tests::TextLayoutTest

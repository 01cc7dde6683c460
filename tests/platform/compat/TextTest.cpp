/*
 * Pins down how UTF-8 text is measured, converted, compared, trimmed, encoded and hashed. Inputs
 * are written as raw byte escapes, so the expected results do not depend on the encoding of the
 * source file.
 */
#include "platform/compat/Text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Text, Utf16Units) {
    const struct {
        const char* text;
        size_t units;
    } cases[] = {{"", 0}, {"abc", 3}, {"\xC3\xA9", 1}, {"\xF0\x9F\x98\x80", 2}, {"\xE6\x97\xA5\xE6\x9C\xAC", 2}, {"\xFF", 1}};
    // The count is in UTF-16 units, not bytes: the four-byte emoji needs a surrogate pair and
    // gives 2, while the invalid byte FF counts as 1.
    for (const auto& c : cases) EXPECT_EQ(Text::Utf16Length(c.text), c.units) << c.text;
    const std::string mixed = "a\xF0\x9F\x98\x80\xC3\xA9";
    EXPECT_EQ(Text::ToUtf16(mixed), u"a\U0001F600\u00E9");
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(mixed)), mixed);
    // A surrogate without its partner cannot be written as UTF-8, so it becomes U+FFFD (EF BF BD)
    // and the x after it is kept.
    EXPECT_EQ(Text::FromUtf16(std::u16string{u'\xD800', u'x'}), "\xEF\xBF\xBDx");
}

TEST(Text, InvariantCaseAndComparison) {
    // Sharp s stays as it is instead of growing to SS. The literal is split after \x9F because the
    // following e would be read as another hex digit.
    EXPECT_EQ(Text::ToUpperInvariant("de stra\xC3\x9F" "e \xC3\xA9 \xC7\x86"), "DE STRA\xC3\x9F" "E \xC3\x89 \xC7\x84");
    EXPECT_EQ(Text::ToLowerInvariant("WEAPON \xC4\xB0"), "weapon i");
    EXPECT_EQ(Text::ToUpperInvariant("a\xFF" "b"), "A\xFF" "B");  // bad bytes pass through
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {{"us", "US", true}, {"\xC3\xA9", "\xC3\x89", true}, {"a", "aa", false}, {"\xC3\x9F", "SS", false}, {"", "", true}};
    for (const auto& c : cases) EXPECT_EQ(Text::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(Text, ClassesAndTrimming) {
    for (char32_t yes : {U'a', U'Z', U'5', U'\u00E9', U'\u0436', U'\u65E5', U'\u0663'}) {
        EXPECT_TRUE(Text::IsLetterOrDigit(yes)) << static_cast<uint32_t>(yes);
    }
    // One half and superscript two are numeric characters but not decimal digits, unlike U+0663
    // above.
    for (char32_t no : {U' ', U'-', U'!', U'_', U'\u00BD', U'\u00B2', U'\U0001F600'}) {
        EXPECT_FALSE(Text::IsLetterOrDigit(no)) << static_cast<uint32_t>(no);
    }
    EXPECT_EQ(Text::Trim("  Ab  "), "Ab");
    EXPECT_EQ(Text::Trim("\xC2\xA0\xE3\x80\x80x y\t\r\n"), "x y");
    EXPECT_EQ(Text::Trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // a zero-width space is no white space
    EXPECT_EQ(Text::Trim(" \t "), "");
}

TEST(Text, FormEncodingAndStableHash) {
    // A space turns into +, so a real + has to become %2B to stay distinct.
    EXPECT_EQ(Text::FormUrlEncode("a b+c/\xC3\xA9~\n"), "a+b%2Bc%2F%C3%A9~%0A");
    EXPECT_EQ(Text::StableHash(""), 2166136261u);
    EXPECT_EQ(Text::StableHash("a"), 0xE40C292Cu);
    EXPECT_EQ(Text::StableHash("foobar"), 0xBF9CF968u);
}

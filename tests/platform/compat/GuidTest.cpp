/*
 * Checks the text forms and byte order of Guid and the making of new ones. One value with sixteen
 * different bytes serves the parsing and printing checks, so any swapped pair shows. The random
 * source is shared by all callers, so the last test must undo its replacement.
 */
#include "platform/compat/Guid.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/Exceptions.h"

using namespace platform;

TEST(Guid, TextFormsAndGuidByteOrder) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(g.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(g.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(g.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    // The first three groups are little-endian in the byte array.
    const std::array<uint8_t, 16> expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                              0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(g.ToByteArray(), expected);
    EXPECT_EQ(Guid(expected), g);

    for (const char* same : {"00112233445566778899AABBCCDDEEFF", " {00112233-4455-6677-8899-AABBCCDDEEFF} ",
                             "(00112233-4455-6677-8899-aabbccddeeff)"}) {
        EXPECT_EQ(Guid::Parse(same), g) << same;
    }
    Guid ignored;
    // In turn: a hyphen one place early, a letter that is not hexadecimal, brackets that do not
    // match, and 31 digits instead of 32.
    for (const char* bad : {"", "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg",
                            "{00112233-4455-6677-8899-aabbccddeeff)", "00112233445566778899aabbccddeef"}) {
        EXPECT_FALSE(Guid::TryParse(bad, ignored)) << bad;
    }
    EXPECT_THROW(Guid::Parse("nope"), FormatException);
    EXPECT_THROW(g.ToString("Z"), FormatException);
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewGuidIsVersionFourFromTheRandomSource) {
    // Counting bytes make the result predictable. They fill the text from left to right, and just
    // two change: 06 becomes 46 for the version and 08 becomes 88 for the variant.
    Guid::SetRandomSource([](std::span<uint8_t> out) { std::iota(out.begin(), out.end(), uint8_t{0}); });
    EXPECT_EQ(Guid::NewGuid().ToString(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    // Without this reset the counting source would make the two Guids compared at the end equal.
    Guid::SetRandomSource(nullptr);
    const std::string text = Guid::NewGuid().ToString();
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(text.find_first_of("89ab", 19), std::string::npos);
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

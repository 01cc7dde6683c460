/*
 * Checks the binary reader against exact byte images, some written by hand and some produced by
 * the writer. Scalars are little-endian, text is a 7-bit encoded length followed by UTF-8 bytes,
 * and ill-formed UTF-8 is replaced instead of refused. Reads move a position forward through the
 * buffer, and running out of bytes raises an exception. Several tests read on after the
 * interesting value to show that the position ended up in the right place.
 */
#include "platform/io/BinaryReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/io/BinaryWriter.h"

using namespace platform;

TEST(BinaryReader, ScalarsRoundTripLittleEndian) {
    BinaryWriter writer;
    writer.WriteUInt16(0x1234);
    writer.WriteInt32(-2);
    writer.WriteInt64(INT64_MIN);
    writer.WriteUInt64(0x0102030405060708ull);
    writer.WriteSingle(-1.5f);
    writer.WriteBoolean(true);
    // The low byte comes first: -2 is FE FF FF FF, INT64_MIN is seven zeros and 0x80, and -1.5f,
    // whose bits are 0xBFC00000, is 00 00 C0 BF.
    const std::vector<uint8_t> expected = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80,
                                           8, 7, 6, 5, 4, 3, 2, 1, 0x00, 0x00, 0xC0, 0xBF, 0x01};
    const auto bytes = writer.TakeBuffer();
    ASSERT_EQ(bytes, expected);

    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadInt64(), INT64_MIN);
    EXPECT_EQ(reader.ReadUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(reader.ReadSingle(), -1.5f);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.Remaining(), 0u);
    // With nothing remaining, even a one-byte read has to throw instead of returning a default.
    EXPECT_THROW(reader.ReadByte(), IOException);
}

TEST(BinaryReader, AnyNonZeroByteIsTrue) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
    BinaryReader reader(bytes);
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
}

TEST(BinaryReader, LengthPrefixes) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::optional<int32_t> value;  // none: the read fails
    };
    // Each byte carries seven bits, lowest group first, and its top bit says that another follows.
    // C8 01 is 0x48 + (1 << 7) = 72 + 128 = 200. The fifth byte starts at bit 28, so just its low
    // four bits fit: 07 completes INT32_MAX and 08 sets the sign bit.
    const Case cases[] = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x01}, 128},
        {{0xC8, 0x01}, 200},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, INT32_MAX},
        {{0x80, 0x80, 0x80, 0x80, 0x08}, INT32_MIN},  // read as the negative int32 it is
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1},         // bits beyond the 32nd fall off
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, {}},   // a fifth byte may not continue
        {{0x80}, {}},
    };
    for (const auto& c : cases) {
        BinaryReader reader(c.bytes);
        if (!c.value) {
            // The base type is expected because the table mixes two failures: a prefix that is too
            // long and data that ends inside a prefix.
            EXPECT_THROW(reader.Read7BitEncodedInt(), Exception);
            continue;
        }
        EXPECT_EQ(reader.Read7BitEncodedInt(), *c.value);
    }

    // Pins down what the table leaves open: an overlong prefix is a format error, and reading
    // stops after the fifth byte.
    const std::vector<uint8_t> tooLong = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    BinaryReader reader(tooLong);
    EXPECT_THROW(reader.Read7BitEncodedInt(), FormatException);
    EXPECT_EQ(reader.Position(), 5u) << "no sixth byte is read";
}

TEST(BinaryReader, StringsFailOnBadLengthsBeforeReading) {
    // The first prefix decodes to -1 and the last promises three bytes where two are left. All of
    // them are reported as IOException, like any read past the end, and not as a format error.
    const std::vector<std::vector<uint8_t>> bad = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},  // negative
        {0xFF, 0xFF, 0xFF, 0x7F, 'a'},   // 268435455 bytes with one left
        {0x03, 'a', 'b'},
    };
    for (const auto& bytes : bad) {
        BinaryReader reader(bytes);
        EXPECT_THROW(reader.ReadString(), IOException);
    }
}

TEST(BinaryReader, DecodesUtf8ReplacingEachIllFormedSequence) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // Some literals are split because a hex escape takes in every hex digit after it: "\xFFb"
    // would be one escape. A sequence that is cut off counts once, and decoding resumes at the
    // byte that broke it, so E2 82 E2 82 AC gives one replacement and then the intact three-byte
    // character. Bytes that can't start or continue a valid sequence are replaced one by one,
    // which gives C0 AF two.
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xFF" "b", "a" + r + "b"},
        {"\xC3", r},
        {"\xE2\x82" "a", r + "a"},             // a cut-off sequence is one replacement
        {"\xC0\xAF", r + r},                   // overlong forms are never valid
        {"\xED\xA0\x80", r + r + r},           // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},   // beyond U+10FFFF
        {"\xE2\x82\xE2\x82\xAC", r + "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(BinaryReader::DecodeUtf8(bytes), c.text) << c.bytes;
    }

    // ASCII is stepped over a word at a time: a bad byte on either side of a word edge, and
    // texts at the one-byte length limit, go through the reader's own text path too.
    for (size_t before : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 126}) {
        // With 126 before, an after of 0 makes 127 bytes, the longest text with a one-byte prefix;
        // an after of 1 makes 128 and needs two.
        for (size_t after : {0, 1, 7, 8}) {
            const std::string bytes = std::string(before, 'a') + "\xFF" + std::string(after, 'b');
            const std::string text = std::string(before, 'a') + r + std::string(after, 'b');
            EXPECT_EQ(BinaryReader::DecodeUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}), text)
                << before << "+" << after;
            BinaryWriter writer;
            writer.WriteString(bytes);
            // A second text shows that the reader moved on by the encoded length. The decoded text
            // is two bytes longer, since one bad byte becomes three, and using its length would
            // start this read in the wrong place.
            writer.WriteString(std::string(before + after, 'c'));
            const auto image = writer.TakeBuffer();
            BinaryReader reader(image);
            EXPECT_EQ(reader.ReadString(), text) << before << "+" << after;
            EXPECT_EQ(reader.ReadString(), std::string(before + after, 'c'));
        }
    }
}

TEST(BinaryReader, ReadingIntoTextReplacesWhatItHeld) {
    BinaryWriter writer;
    for (const char* text : {"short", "", "a text longer than the small-string buffer", "\xC3\xA9t\xC3\xA9", "x"}) {
        writer.WriteString(text);
    }
    const auto image = writer.TakeBuffer();
    BinaryReader reader(image);
    // The same string is reused for every read, so a shorter or empty text must not leave a tail
    // of the previous one.
    std::string text = "what the string held before, long enough to be on the heap";
    for (const char* expected : {"short", "", "a text longer than the small-string buffer", "\xC3\xA9t\xC3\xA9", "x"}) {
        reader.ReadString(text);
        EXPECT_EQ(text, expected);
    }
    EXPECT_THROW(reader.ReadString(text), IOException);
}

TEST(BinaryReader, StepBackReturnsOverReadBytes) {
    const std::vector<uint8_t> bytes = {1, 0, 0, 0};
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), 1);
    reader.StepBack(4);
    EXPECT_EQ(reader.ReadByte(), 1);
    // Just one byte has been read since the return to the start, so going back two would pass the
    // beginning of the buffer.
    EXPECT_THROW(reader.StepBack(2), IOException);
}

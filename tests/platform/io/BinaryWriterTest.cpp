/*
 * Checks that the writer's announced text sizes agree with the bytes it produces, and that nothing
 * is lost when its buffer has to grow. The expected bytes are worked out independently of the
 * writer, from the length prefix rules and plain shifts.
 */
#include "platform/io/BinaryWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

TEST(BinaryWriter, TextSizesMatchWhatIsWritten) {
    // Length prefixes of one to four bytes, written into room that is too small, none, or exact.
    for (size_t length : {size_t{0}, size_t{1}, size_t{127}, size_t{128}, size_t{16'383}, size_t{16'384},
                          size_t{2'097'151}, size_t{2'097'152}}) {
        // The extra 1 is for the marker byte written first, so the last choice fits the output
        // exactly.
        for (size_t room : {size_t{0}, size_t{3}, BinaryWriter::StringSize(length) + 1}) {
            BinaryWriter writer(room);
            writer.WriteByte(0xA5);
            writer.WriteString(std::string(length, 't'));
            ASSERT_EQ(writer.Length(), 1 + BinaryWriter::StringSize(length)) << length << " in " << room;
            const auto bytes = writer.TakeBuffer();
            ASSERT_EQ(bytes.size(), 1 + BinaryWriter::StringSize(length));
            EXPECT_EQ(bytes[0], 0xA5);
            // The prefix's last byte is the only one without the continuation bit.
            const size_t prefix = BinaryWriter::StringSize(length) - length;
            // The marker sits at index 0, so the prefix fills indexes 1 to prefix. For length 128
            // StringSize is 130 and prefix is 2: byte 1 has the continuation bit and byte 2 does
            // not.
            for (size_t i = 1; i < prefix; ++i) EXPECT_NE(bytes[i] & 0x80, 0) << length;
            EXPECT_EQ(bytes[prefix] & 0x80, 0) << length;
            // An empty text is its prefix alone, a single zero byte.
            EXPECT_EQ(bytes.back(), length ? 't' : 0);
        }
    }
}

TEST(BinaryWriter, KeepsEveryByteAcrossGrowth) {
    BinaryWriter writer;
    std::vector<uint8_t> expected;
    // The rounds add up to 76,500 bytes in pieces of varying size, so growth falls at different
    // points within a value.
    for (uint32_t i = 0; i < 3000; ++i) {
        writer.WriteUInt32(i);
        writer.WriteString(std::string(i % 40, static_cast<char>('a' + i % 26)));
        writer.WriteBoolean(i % 3 == 0);
        for (int b = 0; b < 4; ++b) expected.push_back(static_cast<uint8_t>(i >> (8 * b)));
        // Lengths stay below 40, so the prefix is a single byte equal to the length.
        expected.push_back(static_cast<uint8_t>(i % 40));
        expected.insert(expected.end(), i % 40, static_cast<uint8_t>('a' + i % 26));
        expected.push_back(i % 3 == 0);
    }
    ASSERT_EQ(writer.Length(), expected.size());
    EXPECT_TRUE(std::equal(writer.Buffer().begin(), writer.Buffer().end(), expected.begin()));
    EXPECT_EQ(writer.TakeBuffer(), expected);
    // Taking the buffer leaves the writer empty but usable, and the next write starts at the front
    // again.
    EXPECT_EQ(writer.Length(), 0u);
    writer.WriteByte(7);
    EXPECT_EQ(writer.TakeBuffer(), std::vector<uint8_t>{7});
}

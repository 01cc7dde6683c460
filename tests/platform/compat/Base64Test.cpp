/*
 * Encodes byte strings to Base64 and back, and checks that malformed text is refused.
 */
#include "platform/compat/Base64.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"

using namespace platform;

TEST(Base64, EncodesPaddedAndDecodesStrictly) {
    // The last case passes a length because its bytes end in a zero, which would otherwise cut the
    // string short.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xFE\x00", 3), "//4A"}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Base64::Encode(bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), bytes) << c.text;
    }
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9v", "Zg==Zg==", "Zm=v", "Zm9-", "===="}) {
        // Starts with one byte to show that a failed decode leaves the output's size alone.
        std::vector<uint8_t> out{1};
        EXPECT_FALSE(Base64::TryDecode(bad, out)) << bad;
        EXPECT_EQ(out.size(), 1u);
        EXPECT_THROW(Base64::Decode(bad), FormatException) << bad;
    }
}

#include "platform/core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using namespace platform;

namespace quorvex::tests::EnumNamesTest {

namespace {

enum class Signed : int32_t { Low = -1, Zero = 0, High = 7 };
enum class Small : uint8_t { A = 0, B = 200 };

// Zero is left out on purpose: a partial table answers only for what it holds.
constexpr auto kSigned = MakeEnumNames<Signed>({{Signed::Low, "Low"}, {Signed::High, "High"}});
constexpr auto kSmall = MakeEnumNames<Small>({{Small::A, "a"}, {Small::B, "b"}});

static_assert(kSigned.Parse("High") == Signed::High);
static_assert(kSigned.Find(Signed::Low) == "Low");

}  // namespace

TEST(EnumNames, AnswersBothDirectionsFromTheOneTable) {
    EXPECT_EQ(kSigned.Find(Signed::High), "High");
    EXPECT_EQ(kSigned.Parse("Low"), Signed::Low);
    EXPECT_EQ(kSigned.Find(Signed::Zero), std::nullopt);
    // Exact text only: no case folding, no trimming.
    EXPECT_EQ(kSigned.Parse("high"), std::nullopt);
    EXPECT_EQ(kSigned.Parse("High "), std::nullopt);
    EXPECT_EQ(kSigned.Parse(""), std::nullopt);
}

TEST(EnumNames, MembersOutsideTheTableGetTheCallersFallback) {
    EXPECT_EQ(kSigned.NameOr(Signed::Zero, "Unknown"), "Unknown");
    EXPECT_EQ(kSigned.NameOr(Signed::Low, "Unknown"), "Low");
    EXPECT_EQ(kSigned.NameOrNumber(Signed::Zero), "0");
    EXPECT_EQ(kSigned.NameOrNumber(static_cast<Signed>(-42)), "-42");
    // A one-byte member is written as a number, never as a character.
    EXPECT_EQ(kSmall.NameOrNumber(static_cast<Small>(255)), "255");
    EXPECT_EQ(kSmall.NameOrNumber(Small::B), "b");
}

TEST(EnumNames, TextsEndInANulForCStringCallers) {
    const char* text = kSigned.NameOr(Signed::High, "?").data();
    EXPECT_EQ(std::strlen(text), 4u);
    EXPECT_STREQ(text, "High");
}

}  // namespace quorvex::tests::EnumNamesTest

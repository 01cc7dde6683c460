/*
 * Checks a typed view over a string map that belongs to someone else. Writes go through Set, which
 * stores culture-independent text in the owner's map and then reports the change in two ways: a
 * parameterless dirty action and a callback with the key. Getters parse that text and give the
 * caller's default when it is absent or malformed. Several tests write to the owner directly to
 * plant texts that Set would not produce.
 */
#include "Shared/Templates/Core/StateBag.h"

#include <gtest/gtest.h>

#include "platform/compat/Culture.h"

namespace quorvex::tests::StateBagTest {

namespace {

// The owner and the counter are declared before the bag, which refers to both.
struct StateBagTest : ::testing::Test {
    StateBag::Source owner;
    int dirty = 0;
    std::vector<std::string> changed;
    StateBag bag{owner, [this] { ++dirty; }};
    void SetUp() override {
        bag.onStateChanged = [this](const std::string& key) { changed.push_back(key); };
    }
};

TEST_F(StateBagTest, TypedWritesStoreInvariantTextInTheOwnersMap) {
    // A French device must still write "." and plain digits.
    platform::Culture::Scope french(*platform::Culture::ForLanguage("fr"));
    bag.Set("i", -12);
    bag.Set("u", 7u);
    bag.Set("f", 2.5f);
    bag.Set("big", 1.7e12f);
    bag.Set("b", true);
    bag.Set("d", platform::DateTime(2024, 12, 18, 9, 5, 3));
    EXPECT_EQ(owner, (StateBag::Source{{"i", "-12"}, {"u", "7"}, {"f", "2.5"}, {"big", "1.7E+12"}, {"b", "True"},
                                       {"d", "12/18/2024 09:05:03"}}));
    EXPECT_EQ(dirty, 6);
    EXPECT_EQ(changed, (std::vector<std::string>{"i", "u", "f", "big", "b", "d"}));
}

TEST_F(StateBagTest, GettersGiveTheDefaultForAbsentOrMalformedValues) {
    // The defaults are 7 and false, so a 7 or a false in a row means the text was refused. "5" is
    // a number but no boolean, and " True " the reverse; blanks are tolerated, "12.0" and "1,000"
    // are not.
    struct Case {
        const char* stored;
        int32_t intValue;
        bool boolValue;
    };
    const Case cases[] = {
        {"5", 5, false},   {" -3 ", -3, false}, {"abc", 7, false}, {"12.0", 7, false}, {"1,000", 7, false},
        {"true", 7, true}, {"TRUE", 7, true},   {" True ", 7, true}, {"yes", 7, false}, {"", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        owner["k"] = c.stored;
        EXPECT_EQ(bag.GetInt("k", 7), c.intValue);
        EXPECT_EQ(bag.GetBool("k", false), c.boolValue);
        EXPECT_EQ(bag.GetString("k", "d"), c.stored);
    }
    EXPECT_EQ(bag.GetInt("absent", 4), 4);
    EXPECT_TRUE(bag.GetBool("absent", true));
    EXPECT_EQ(bag.GetString("absent", "d"), "d");
}

TEST_F(StateBagTest, DateTimesReadBackFromEpochMillisecondsOnly) {
    const platform::DateTime fallback(2000, 1, 1);
    const platform::DateTime day(2024, 12, 18, platform::DateTimeKind::Utc);
    // Planted directly, since Set stores a DateTime as date text instead of milliseconds.
    owner["t"] = std::to_string(day.ToUnixMilliseconds());
    EXPECT_EQ(bag.GetDateTime("t", fallback), day);
    // A float this large is written with an exponent, about 1.73E+12, which does not count as
    // milliseconds.
    bag.Set("t", static_cast<float>(day.ToUnixMilliseconds()));
    EXPECT_EQ(bag.GetDateTime("t", fallback), fallback) << owner["t"];
    // The largest 64-bit number lies far past year 9999; the next value is one millisecond before
    // year 1. Both must give the fallback instead of an error.
    owner["t"] = "9223372036854775807";
    EXPECT_EQ(bag.GetDateTime("t", fallback), fallback);
    owner["t"] = "-62135596800001";
    EXPECT_EQ(bag.GetDateTime("t", fallback), fallback);
    EXPECT_EQ(bag.GetDateTime("absent", fallback), fallback);
}

TEST_F(StateBagTest, RemoveAndClearNotifyAsWrittenDown) {
    // Removing an absent key still notifies both ways.
    bag.Remove("absent");
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(changed, std::vector<std::string>{"absent"});
    bag.Set("a", "1");
    EXPECT_TRUE(bag.HasKey("a"));
    // Forgets the notices of the Set above, so that only Clear is counted: one dirty call and no
    // key.
    changed.clear();
    dirty = 0;
    bag.Clear();
    EXPECT_TRUE(owner.empty());
    EXPECT_EQ(dirty, 1);
    EXPECT_TRUE(changed.empty());
}

TEST(StateBagWithoutActions, AcceptsEveryWrite) {
    StateBag::Source owner;
    StateBag bag(owner);
    bag.Set("a", 1);
    bag.Remove("a");
    bag.Set("b", false);
    bag.Clear();
    // The literal must be stored as text; a plain choice between bool and std::string would take
    // bool and store "True".
    bag.Set("c", "x");
    EXPECT_EQ(owner, (StateBag::Source{{"c", "x"}}));
}

}  // namespace

}  // namespace quorvex::tests::StateBagTest

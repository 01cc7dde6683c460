/*
 * Checks a dictionary built from parallel lists of keys and values that keeps insertion order.
 * Failed lookups must name the key in the message, and merging and cloning must leave order and
 * copies intact.
 */
#include "platform/core/SerializableDictionary.h"

#include <gtest/gtest.h>

using namespace platform;

namespace quorvex::tests::SerializableDictionaryTest {

namespace {
enum class Slot { Weapon = 0, Armor = 3 };
// Supplies the text for enum keys, so a missing Slot::Armor is reported as "Key Armor not found."
const char* ToString(Slot slot) { return slot == Slot::Weapon ? "Weapon" : "Armor"; }
}  // namespace

TEST(SerializableDictionary, MissingKeysNameTheKey) {
    SerializableDictionary<std::string, int> byName({"a"}, {1});
    SerializableDictionary<int, int> byNumber({7}, {1});
    SerializableDictionary<Slot, int> bySlot({Slot::Weapon}, {1});
    auto message = [](auto&& read) {
        try {
            read();
        } catch (const KeyNotFoundException& e) {
            return e.Message();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { byName.At("b"); }), "Key b not found.");
    EXPECT_EQ(message([&] { byNumber.At(8); }), "Key 8 not found.");
    EXPECT_EQ(message([&] { bySlot.At(Slot::Armor); }), "Key Armor not found.");
    // Two keys with one value cannot be paired, so the constructor refuses them.
    EXPECT_THROW((SerializableDictionary<int, int>({1, 2}, {1})), ArgumentException);
}

TEST(SerializableDictionary, MergeReplacesPresentKeysAndAppendsNewOnes) {
    SerializableDictionary<std::string, int> base({"a", "b"}, {1, 2});
    base.Merge(SerializableDictionary<std::string, int>({"c", "a"}, {30, 10}));
    EXPECT_EQ(base.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    // The value of "a" went from 1 to 10 in its old place, and only "c" was appended, although the
    // merged dictionary lists "c" first.
    EXPECT_EQ(base.Values(), (std::vector<int>{10, 2, 30}));
    auto copy = base.Clone();
    base.Set("a", 0);
    EXPECT_EQ(copy.at("a"), 10);
}

}  // namespace quorvex::tests::SerializableDictionaryTest

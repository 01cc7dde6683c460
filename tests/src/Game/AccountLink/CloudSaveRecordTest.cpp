/*
 * Checks that a cloud save record survives encoding and decoding, that damaged bytes decode to
 * nothing, and that digests tell different saves apart.
 */
#include "Game/AccountLink/CloudSaveRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace quorvex;
namespace quorvex::tests::CloudSaveRecordTest {

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

TEST(CloudSaveRecord, ARecordReadsBackAndAnythingElseIsNoRecord) {
    const CloudSaveRecord record{"g-1", "player-7", CloudSaveRecord::Digest(Bytes("a save"))};
    const auto back = CloudSaveRecord::Decode(record.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->socialId, "g-1");
    EXPECT_EQ(back->userId, "player-7");
    EXPECT_EQ(back->digest, record.digest);
    EXPECT_TRUE(back->Covers("g-1", "player-7"));
    EXPECT_FALSE(back->Covers("g-2", "player-7"));
    EXPECT_FALSE(back->Covers("g-1", "player-8"));
    // Empty ids cover nothing, even when both sides are equal.
    EXPECT_FALSE((CloudSaveRecord{"", "", ""}.Covers("", "")));

    std::vector<uint8_t> huge = Bytes(R"({"socialId":"g-1","userId":"player-7","digest":")");
    // Starts like a real record but is one byte longer than the largest file accepted.
    huge.resize(CloudSaveRecord::MAX_FILE_BYTES + 1, 'x');
    // In order: empty, only zero bytes, an array instead of an object, a missing digest, a digest
    // of the wrong type, text cut off inside a key, and the oversized input.
    for (const auto& damaged : {Bytes(""), Bytes(std::string(64, '\0')), Bytes("[1, 2]"), Bytes(R"({"socialId":"g-1","userId":"p"})"),
                                Bytes(R"({"socialId":"g-1","userId":"p","digest":7})"), Bytes(R"({"socialId":"g-1","userId")"), huge}) {
        // At most 40 bytes are shown, so a failure on the oversized input does not flood the
        // output.
        SCOPED_TRACE(std::string(damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(damaged.size(), 40))));
        EXPECT_FALSE(CloudSaveRecord::Decode(damaged));
    }
}

TEST(CloudSaveRecord, TheDigestTellsApartContentAndLength) {
    EXPECT_EQ(CloudSaveRecord::Digest(Bytes("save")), CloudSaveRecord::Digest(Bytes("save")));
    EXPECT_NE(CloudSaveRecord::Digest(Bytes("save")), CloudSaveRecord::Digest(Bytes("savf")));
    EXPECT_NE(CloudSaveRecord::Digest(Bytes("")), CloudSaveRecord::Digest(std::vector<uint8_t>(1, 0)));
    // Pins the text form: the hash of no bytes is the standard FNV-1a 64-bit starting value,
    // followed by the length, 0. Digests are compared as text, so changing this form would stop
    // stored ones from matching.
    EXPECT_EQ(CloudSaveRecord::Digest(Bytes("")), "fnv1a64:cbf29ce484222325:0");
}

}  // namespace quorvex::tests::CloudSaveRecordTest

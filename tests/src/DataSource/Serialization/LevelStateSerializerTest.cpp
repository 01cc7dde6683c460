#include "DataSource/Serialization/LevelStateSerializer.h"

#include <gtest/gtest.h>

#include "DataSource/Serialization/SaveReadException.h"

using namespace quorvex;
namespace quorvex::tests::LevelStateSerializerTest {

using platform::BinaryReader;
using platform::BinaryWriter;

namespace {

// Rows of the image as the format lists them; each row's value is derived from its number, and
// bools take bit `bit` of it so that runs over several bits tell every two bool rows apart.
float F(int row) { return static_cast<float>(row) + 0.5f; }
int32_t I(int row) { return -row * 1009; }
int64_t L(int row) { return (int64_t{row} << 36) | row; }
bool B(int row, int bit) { return (row >> bit) & 1; }
std::string T(int row) { return "row" + std::to_string(row); }
const std::vector<PowerupLevelStateData> kOwned = {{PowerupId::MaxHealth, 3, 2}, {PowerupId::HpRestore, 1, 0}};
const std::vector<PowerupId> kPresented = {PowerupId::Attack, PowerupId::Coin, PowerupId::WindWhirl};

LevelState Fresh() {
    return LevelState(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                      std::make_shared<PowerupRelatedData>());
}

void SetRow(LevelState& s, int row, int bit) {
    auto& p = *s.playerRelatedData;
    auto& l = *s.levelRelatedData;
    auto& a = s.levelStartAnalyticsData;
    if (row >= 38 && !a) a = std::make_shared<LevelStartAnalyticsData>();
    switch (row) {
        case 1: p.playerCurrentHp = F(row); break;
        case 2: p.playerGlomitesGainPercent = F(row); break;
        case 3: p.playerGlomitesGainRange = F(row); break;
        case 4: p.playerCurrentTier = static_cast<uint16_t>(row * 1000); break;
        case 5: p.playerCurrentTierProgress = F(row); break;
        case 6: p.hasTakenDamageThisRun = B(row, bit); break;
        case 7: p.chestsCollectedThisRun = I(row); break;
        case 8: p.healthPacksCollectedThisRun = I(row); break;
        case 9: p.hasBeenInvincibleThisRun = B(row, bit); break;
        case 10: p.hasReRolledPowerupSelectionThisRun = B(row, bit); break;
        case 11: l.currentCoinCount = I(row); break;
        case 12: l.secondsThreshold = I(row); break;
        case 13: l.currentEnemyKillCount = I(row); break;
        case 14: l.basicEnemyKillCount = I(row); break;
        case 15: l.eliteEnemyKillCount = I(row); break;
        case 16: l.bossEnemyKillCount = I(row); break;
        case 17: l.lastTimeDropChestSpawned = L(row); break;
        case 18: l.isTrial = B(row, bit); break;
        case 19: l.chapterCached = I(row); break;
        case 20: l.currentTrialDifficulty = static_cast<uint8_t>(row); break;
        case 21: l.currentChapter = I(row); break;
        case 22: l.currentWave = I(row); break;
        case 23: l.raidVignette = B(row, bit); break;
        case 24: l.raidDoubleBosses = B(row, bit); break;
        case 25: l.raidTougherEnemies = B(row, bit); break;
        case 26: l.raidTripleEnemySpawning = B(row, bit); break;
        case 27: l.raidDoubleEnemySpawning = B(row, bit); break;
        case 28: s.powerupRelatedData->powerupLevelStateDataList = kOwned; break;
        case 30: s.powerupRelatedData->presentedPowerupIDList = kPresented; break;
        case 32: s.gameVersion = T(row); break;
        case 33: s.context = T(row); break;
        case 34: s.levelStartTime = L(row); break;
        case 35: s.levelTimeElapsed = L(row); break;
        case 36: s.backgroundBundleName = T(row); break;
        case 38: a->isLiveChapter = B(row, bit); break;
        case 39: a->tryCount = I(row); break;
        case 40: a->chapterIndex = I(row); break;
        case 41: a->difficulty = T(row); break;
        case 42: a->isTutorialLevel = B(row, bit); break;
        case 43: a->pityReason = LevelPityReason::TimeFromLastAttempt; break;
        case 44: a->completionReward = -L(row); break;
        default: break;
    }
}

void EmitRow(BinaryWriter& w, int row, int bit) {
    switch (row) {
        case 1: case 2: case 3: case 5: w.WriteSingle(F(row)); break;
        case 4: w.WriteUInt16(static_cast<uint16_t>(row * 1000)); break;
        case 6: case 9: case 10: case 18: case 23: case 24: case 25: case 26: case 27: case 38: case 42:
            w.WriteBoolean(B(row, bit));
            break;
        case 17: case 34: case 35: w.WriteInt64(L(row)); break;
        case 20: w.WriteByte(static_cast<uint8_t>(row)); break;
        case 28: w.WriteInt32(static_cast<int32_t>(kOwned.size())); break;
        case 29:
            for (const auto& e : kOwned) {
                w.WriteInt32(static_cast<int32_t>(e.powerupID));
                w.WriteInt32(e.currentLevel);
                w.WriteUInt16(e.sortOrder);
            }
            break;
        case 30: w.WriteInt32(static_cast<int32_t>(kPresented.size())); break;
        case 31: for (auto id : kPresented) w.WriteInt32(static_cast<int32_t>(id)); break;
        case 32: case 33: case 36: case 41: w.WriteString(T(row)); break;
        case 37: w.WriteBoolean(true); break;
        case 43: w.WriteByte(2); break;
        case 44: w.WriteInt64(-L(row)); break;
        default: w.WriteInt32(I(row)); break;
    }
}

std::vector<int> Rows(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> rows;
    for (auto [from, to] : ranges)
        for (int r = from; r <= to; ++r) rows.push_back(r);
    return rows;
}

std::vector<uint8_t> Image(uint8_t version, const std::vector<int>& rows, int bit = 0) {
    BinaryWriter w;
    w.WriteByte(version);
    for (int row : rows) EmitRow(w, row, bit);
    return w.TakeBuffer();
}

LevelState WithRows(const std::vector<int>& rows, int bit = 0) {
    auto s = Fresh();
    for (int row : rows) SetRow(s, row, bit);
    return s;
}

void ExpectSame(const LevelState& actual, const LevelState& expected, const std::string& label) {
    EXPECT_EQ(*actual.playerRelatedData, *expected.playerRelatedData) << label;
    EXPECT_EQ(*actual.levelRelatedData, *expected.levelRelatedData) << label;
    EXPECT_EQ(*actual.powerupRelatedData, *expected.powerupRelatedData) << label;
    EXPECT_EQ(actual.gameVersion, expected.gameVersion) << label;
    EXPECT_EQ(actual.context, expected.context) << label;
    EXPECT_EQ(actual.levelStartTime, expected.levelStartTime) << label;
    EXPECT_EQ(actual.levelTimeElapsed, expected.levelTimeElapsed) << label;
    EXPECT_EQ(actual.backgroundBundleName, expected.backgroundBundleName) << label;
    ASSERT_EQ(actual.levelStartAnalyticsData != nullptr, expected.levelStartAnalyticsData != nullptr) << label;
    if (expected.levelStartAnalyticsData) {
        EXPECT_EQ(*actual.levelStartAnalyticsData, *expected.levelStartAnalyticsData) << label;
    }
}

SaveReadException ReadFailure(const std::vector<uint8_t>& bytes) {
    try {
        LevelStateSerializer::Deserialize(bytes);
    } catch (const SaveReadException& e) {
        return e;
    }
    ADD_FAILURE() << "the image was read";
    return SaveReadException("", 0, "", nullptr);
}

const std::vector<int> kAllRows = Rows({{1, 44}});

}  // namespace

TEST(LevelStateSerializer, WritesTheRowsInOrder) {
    for (int bit = 0; bit < 6; ++bit) {
        const auto state = WithRows(kAllRows, bit);
        EXPECT_EQ(LevelStateSerializer::Serialize(state), Image(5, kAllRows, bit)) << "bool bit " << bit;
        ExpectSame(LevelStateSerializer::Deserialize(Image(5, kAllRows, bit)), state, "bit " + std::to_string(bit));
    }
}

TEST(LevelStateSerializer, OptionalPartsAndWideValues) {
    auto state = WithRows(kAllRows);
    state.levelStartAnalyticsData->completionReward = 5'000'000'000;
    ExpectSame(LevelStateSerializer::Deserialize(LevelStateSerializer::Serialize(state)), state, "wide reward");

    state.levelStartAnalyticsData = nullptr;
    state.backgroundBundleName.reset();
    const auto bytes = LevelStateSerializer::Serialize(state);
    EXPECT_EQ(bytes.back(), 0x00) << "the presence byte closes the image";
    const auto read = LevelStateSerializer::Deserialize(bytes);
    EXPECT_EQ(read.levelStartAnalyticsData, nullptr);
    EXPECT_EQ(read.backgroundBundleName, "forest_endless_quorvex");
}

TEST(LevelStateSerializer, PowerupListsTakeTenAndFourBytesPerEntry) {
    auto state = WithRows(Rows({{1, 27}, {32, 44}}));
    const auto empty = LevelStateSerializer::Serialize(state);
    // The 27 body rows take 80 bytes; each empty list is a zero count.
    EXPECT_EQ(std::vector<uint8_t>(empty.begin() + 81, empty.begin() + 89), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(empty[89], T(32).size()) << "gameVersion follows the lists";

    state.powerupRelatedData->powerupLevelStateDataList = kOwned;
    state.powerupRelatedData->presentedPowerupIDList = kPresented;
    EXPECT_EQ(LevelStateSerializer::Serialize(state).size() - empty.size(), 2 * 10 + 3 * 4u);
}

TEST(LevelStateSerializer, ReadsOlderVersions) {
    const auto tail = Rows({{32, 44}});
    auto with = [](std::vector<int> rows, const std::vector<int>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    const auto v1Rows = Rows({{1, 5}, {11, 13}, {28, 31}});
    auto v1Expected = WithRows(v1Rows);
    v1Expected.gameVersion = "1.0.0";
    v1Expected.context = "Default Context";

    struct Case {
        uint8_t version;
        std::vector<int> rows;
        LevelState expected;
    };
    const std::vector<Case> cases = {
        {4, with(Rows({{1, 22}, {28, 31}}), tail), WithRows(with(Rows({{1, 22}, {28, 31}}), tail))},
        {3, with(Rows({{1, 21}, {28, 31}}), tail), WithRows(with(Rows({{1, 21}, {28, 31}}), tail))},
        {2, with(Rows({{1, 13}, {17, 21}, {28, 31}}), tail), WithRows(with(Rows({{1, 13}, {17, 21}, {28, 31}}), tail))},
        {1, v1Rows, v1Expected},
    };
    for (const auto& c : cases) {
        ExpectSame(LevelStateSerializer::Deserialize(Image(c.version, c.rows)), c.expected,
                   "version " + std::to_string(c.version));
    }

    const auto v3 = LevelStateSerializer::Deserialize(Image(3, with(Rows({{1, 21}, {28, 31}}), tail)));
    EXPECT_EQ(v3.levelRelatedData->currentWave, 0);
    EXPECT_FALSE(v3.levelRelatedData->raidDoubleBosses);
}

TEST(LevelStateSerializer, BadImagesFailWithTheVersionThatWasRead) {
    auto forgedCount = Image(5, Rows({{1, 27}}));
    forgedCount.insert(forgedCount.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
    // Whole images whose version byte no reader knows: read as version 1 they would decode.
    auto newer = LevelStateSerializer::Serialize(WithRows(kAllRows));
    newer[0] = 6;
    const std::vector<uint8_t> zeroed(LevelStateSerializer::Serialize(WithRows(kAllRows)).size(), 0);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint8_t version;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"unknown version, cut short", {7, 0, 0, 0x80, 0x3F}, 7},
        {"version 5 without its tail", Image(5, Rows({{1, 31}})), 5},
        {"forged power-up count", forgedCount, 5},
        {"a zero-filled file", zeroed, 0},
        {"a newer version", newer, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = ReadFailure(c.bytes);
        EXPECT_EQ(e.SerializedVersion(), c.version) << c.name;
        ASSERT_TRUE(e.InnerException()) << c.name;
        EXPECT_EQ(e.Message(), "Error reading save file (RV 5 | WV " + std::to_string(c.version) + ")\n" +
                                   e.InnerException()->Message())
            << c.name;
    }
}

}  // namespace quorvex::tests::LevelStateSerializerTest

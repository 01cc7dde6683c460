/*
 * Checks the binary image of a player profile against a second description of its layout. A table
 * of field numbers and encodings drives a small encoder, and a record is filled with values
 * derived from the same numbers, so a field that is swapped, left out or encoded differently shows
 * up as differing bytes. The same encoder builds images of older, newer and cut-off versions for
 * the reading tests. Later tests take single values, arrays, masked texts and the mask table on
 * their own. That table is shared by the whole process, so tests that draw masks must cope with
 * any starting point or reset it.
 */
#include "DataSource/Serialization/PlayerStateSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/compat/RandomFactory.h"

#include "DataSource/Serialization/BinaryWriterExtension.h"
#include "DataSource/Serialization/GearDataSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"

using namespace quorvex;
namespace quorvex::tests::PlayerStateSerializerTest {

using platform::BinaryReader;
using platform::BinaryWriter;

namespace {

// The image layout, written down independently of the serializer: each block as the field
// numbers of the profile record in the order they are stored, with their encodings.
enum class K { Text, I64, I32, U32, U8, F32, Bool, I32s, Texts, Bools, U8s, U64s, Masked, Gear, Daily };
// One stored field. The number both names the member set in Numbered and yields its test value;
// the kind picks the case of Emit that encodes it.
struct Field {
    int n;
    K kind;
};
using Block = std::vector<Field>;

// Entry i holds the block that version i + 1 added, so a complete image of version v is the
// version byte followed by the first v entries. The order is that of the bytes, not of the
// numbers: 13 and 14 stand between 3 and 4, and 94 is stored in the third block although 93 and 95
// are in the second. Sorting a row would describe a different image.
const std::vector<Block> kBlocks = {
    {{1, K::Text},    {2, K::I64},     {3, K::I64},     {13, K::Bool},   {14, K::Bool},  {4, K::I64},
     {5, K::I64},     {6, K::I64},     {7, K::I64},     {8, K::I64},     {9, K::I64},    {10, K::I64},
     {12, K::I64},    {18, K::I32},    {15, K::F32},    {16, K::I32},    {17, K::I64},   {11, K::I32},
     {19, K::Text},   {25, K::I64},    {26, K::I64},    {20, K::Bool},   {21, K::Bool},  {22, K::I32},
     {23, K::I32},    {24, K::I32},    {27, K::I64},    {28, K::Bool},   {29, K::I64},   {30, K::I64},
     {31, K::U8},     {32, K::Text},   {33, K::I64},    {38, K::Bool},   {39, K::Bool},  {40, K::Bool},
     {41, K::Bool},   {34, K::Masked}, {35, K::Masked}, {36, K::Masked}, {37, K::Masked}, {42, K::I32},
     {43, K::I32},    {44, K::Text},   {45, K::Text},   {46, K::I32},    {47, K::Bool},  {48, K::Bool},
     {49, K::Bool},   {50, K::I32},    {51, K::I32},    {52, K::Gear},   {53, K::Text},  {54, K::Text},
     {55, K::Text},   {56, K::Text},   {57, K::Text},   {58, K::Text},   {59, K::Text},  {60, K::I32},
     {61, K::I32},    {62, K::I32},    {63, K::Bool},   {64, K::Bool},   {65, K::I32},   {66, K::I32},
     {67, K::I32},    {68, K::I32},    {69, K::Bool},   {70, K::I64},    {71, K::U32},   {72, K::Bool}},
    {{73, K::I32},  {74, K::I32},  {76, K::I32},  {77, K::I32},  {78, K::I32},   {79, K::I32},  {80, K::I64},
     {81, K::I32},  {75, K::I32s}, {82, K::Bool}, {83, K::Bool}, {84, K::Bool},  {85, K::Bool}, {86, K::Bool},
     {87, K::I32},  {88, K::I64},  {89, K::I64},  {90, K::Texts}, {91, K::Bools}, {92, K::Bools}, {93, K::Daily},
     {95, K::Bool}, {96, K::Bool}, {97, K::Bool}, {98, K::Bool}, {99, K::Bool}},
    {{100, K::I32}, {101, K::I32}, {102, K::I32}, {103, K::I32}, {104, K::I32}, {94, K::I32s}},
    {{105, K::Text}, {106, K::Text}, {108, K::Bool}, {107, K::Bool}, {109, K::I64}, {110, K::U8s}, {111, K::U8s}},
    {{112, K::I32s}, {113, K::I32}, {114, K::I32}, {115, K::Text}, {116, K::I32}, {117, K::I32}, {118, K::Bool}},
    {{119, K::Texts}, {120, K::U64s}, {121, K::Bool}, {122, K::Bool}, {123, K::Bool}},
    {{124, K::I32}, {125, K::I32}, {126, K::I32}, {127, K::I32}, {128, K::I32}, {129, K::I32}, {130, K::I32},
     {131, K::I64}, {132, K::I64}},
};

// A distinct value per field number. Bools take bit `bit` of the number, so running the layout
// check over bits 0-6 tells every two bool fields apart.
std::string Text(int n) { return "f" + std::to_string(n); }
// The number sits in the low byte and again from bit 40 up, so a value cut to 32 bits no longer
// matches: 2 gives 0x0000020000000002.
int64_t I64(int n) { return (int64_t{n} << 40) | n; }
// Negative, to cover the sign, and spread over several bytes: 11 gives -1100033. The largest
// number used with it, 130, stays far inside the int32 range.
int32_t I32(int n) { return -n * 100003; }
// The top bit is set, so the value lies beyond what a signed 32-bit integer holds: 71 gives
// 0xF0000047.
uint32_t U32(int n) { return 0xF0000000u | static_cast<uint32_t>(n); }
// A quarter is exact in binary, so 15.25 can be compared without a tolerance.
float F32(int n) { return static_cast<float>(n) + 0.25f; }
// The highest number of a bool field is 123, below 128, so bits 0 to 6 are enough to separate
// them. Fields 39 and 41 are both true for bit 0 and differ for bit 1.
bool Bit(int n, int bit) { return (n >> bit) & 1; }
// Emit writes the element counts of these lists as literals, three for most and two for U64s, so a
// list that changes its length here needs its count changed there.
std::vector<int32_t> I32s(int n) { return {n, -n, INT32_MIN}; }
std::vector<std::string> Texts(int n) { return {"a" + std::to_string(n), "", "\xC3\xA9"}; }
std::vector<bool> Bools(int n, int bit) { return {true, false, Bit(n, bit)}; }
std::vector<uint8_t> U8s(int n) { return {static_cast<uint8_t>(n), 0, 255}; }
std::vector<uint64_t> U64s(int n) { return {static_cast<uint64_t>(n), UINT64_MAX}; }
// The texts differ from one another, so two of them stored in the wrong order change the bytes.
// The same holds for DailyItem.
PlayerStateGearData GearItem() { return {"id-1", "asset", "rare", "Weapon", "fire", 5, true, 3}; }
SavedDailyCaseRewardData DailyItem() { return {"Coins", 250, "epic", "hat", "acid", "Headwear"}; }

// Ties each member to its number in kBlocks. A new field needs a line here and an entry in the
// table at its stored position; with only one of the two, the record and the expected image
// disagree. Members not set keep their defaults.
PlayerState Numbered(int bit) {
    PlayerState s;
    s.userId = Text(1);
    s.creationTime = I64(2);
    s.modifiedTime = I64(3);
    s.coins = I64(4);
    s.gems = I64(5);
    s.energy = I64(6);
    s.experience = I64(7);
    s.remnant = I64(8);
    s.gearDuplicates = I64(9);
    s.coinsInAllowance = I64(10);
    s.lifetimeCompleteMissions = I32(11);
    s.lastDailyBonusTime = I64(12);
    s.enableMusic = Bit(13, bit);
    s.enableSfx = Bit(14, bit);
    s.reservedFloat1 = F32(15);
    s.reservedInt1 = I32(16);
    s.reservedTime1 = I64(17);
    s.areaBrutTries = I32(18);
    s.currentSelectedLanguage = Text(19);
    s.enableHaptics = Bit(20, bit);
    s.enableShake = Bit(21, bit);
    s.remainingEnergyBuyOption = I32(22);
    s.remainingEnergyAdOption = I32(23);
    s.lastDayEnergyOptionReset = I32(24);
    s.lifetimeCoins = I64(25);
    s.lifetimeGems = I64(26);
    s.rateUsNextCooldown = I64(27);
    s.rateUsWasGameRated = Bit(28, bit);
    s.rateUsLastOpenTime = I64(29);
    s.rateUsLastClosedTime = I64(30);
    // The plain number, because Emit writes a U8 field as its own number cut to a byte.
    s.starsFromPreviousRateFlow = 31;
    s.sellXState = Text(32);
    s.lastEnergyRefillTimeSpan = I64(33);
    // 34-37 stay empty here: their masks differ on every write.
    s.isTutorialFeatureEnabled = Bit(38, bit);
    s.isWelcomeToQuorvexTutorialCompleted = Bit(39, bit);
    s.isWelcomeToMetaTutorialCompleted = Bit(40, bit);
    s.isQuorvexMovementTutorialCompleted = Bit(41, bit);
    s.currentLiveChapter = I32(42);
    s.playerWeaponType = I32(43);
    s.facebookId = Text(44);
    s.googleId = Text(45);
    s.currentChapterBestTimeInSeconds = I32(46);
    s.wasChapterMapFirstRewardClaimed = Bit(47, bit);
    s.wasChapterMapSecondRewardClaimed = Bit(48, bit);
    s.wasChapterMapThirdRewardClaimed = Bit(49, bit);
    s.currentChapterAttempts = I32(50);
    s.totalChaptersAttempts = I32(51);
    // Exactly one item, as Emit writes a count of one for this list; the same goes for
    // savedDailyCaseRewards below.
    s.gearData = {GearItem()};
    s.equippedWeaponId = Text(53);
    s.equippedHeadwearId = Text(54);
    s.equippedChestwearId = Text(55);
    s.equippedLegwearId = Text(56);
    s.equippedHandwearId = Text(57);
    s.equippedFootwearId = Text(58);
    s.equippedEyewearId = Text(59);
    s.playerLevel = I32(60);
    s.currentEvolveUnlockedSkill = I32(61);
    s.currentEvolveUnlockedBigSkill = I32(62);
    s.didAcceptTermsAndPrivacy = Bit(63, bit);
    s.didSeeIntroCutscene = Bit(64, bit);
    s.lifetimeNetTries = I32(65);
    s.lastReportedChapterCounter = I32(66);
    s.playerLevelProgress = I32(67);
    s.currentSelectedChapter = I32(68);
    s.isLastChapterCompleted = Bit(69, bit);
    s.lastAdRewardDate = I64(70);
    s.adRewardCounter = U32(71);
    s.isAdsEnabled = Bit(72, bit);
    s.reviveTokens = I32(73);
    s.reviveTimesAllowed = I32(74);
    s.secretsCompleted = I32s(75);
    s.silverCrateKeys = I32(76);
    s.goldCrateKeys = I32(77);
    s.silverCrateAdsWatched = I32(78);
    s.goldenCrateAdsWatched = I32(79);
    s.lastCrateAdsResetTime = I64(80);
    s.goldenCrateOpenCount = I32(81);
    s.isEvolveComponentTapTutorialCompleted = Bit(82, bit);
    s.isEvolveBuyButtonTapTutorialCompleted = Bit(83, bit);
    s.isStoreScreenTutorialCompleted = Bit(84, bit);
    s.isBuySilverCrateTutorialCompleted = Bit(85, bit);
    s.isCharacterScreenTutorialCompleted = Bit(86, bit);
    s.dailyCaseSpecialSlotChargesUsed = I32(87);
    s.dailyCaseSpecialSlotTimerStart = I64(88);
    s.dailyCasesLastResetTime = I64(89);
    s.dailyCaseRewards = Texts(90);
    s.dailyCaseOpenStates = Bools(91, bit);
    s.dailyCasesAquired = Bools(92, bit);
    s.savedDailyCaseRewards = {DailyItem()};
    s.dailyCaseShuffledIndices = I32s(94);
    s.isCharacterEquipStepOneTutorialCompleted = Bit(95, bit);
    s.isCharacterEquipStepTwoTutorialCompleted = Bit(96, bit);
    s.isCharacterEquipStepThreeTutorialCompleted = Bit(97, bit);
    s.isCharacterToMetaTutorialCompleted = Bit(98, bit);
    s.isMetaGoodLuckTutorialCompleted = Bit(99, bit);
    s.uncommonGearDuplicates = I32(100);
    s.rareGearDuplicates = I32(101);
    s.epicGearDuplicates = I32(102);
    s.legendaryGearDuplicates = I32(103);
    s.mythicalGearDuplicates = I32(104);
    s.gamecenterId = Text(105);
    s.appleId = Text(106);
    s.hasPlayerChosenFileToSave = Bit(107, bit);
    s.isRookieCalendarEventTutorialFinished = Bit(108, bit);
    s.questTokens = I64(109);
    s.trialsCompletionStatus = U8s(110);
    s.trialRewardsClaimed = U8s(111);
    s.chapterHighscores = I32s(112);
    s.profilePictureId = I32(113);
    s.profileFrameId = I32(114);
    s.playerName = Text(115);
    s.lastKnownPlaceLeaderboard = I32(116);
    s.lastWeekRewardChecked = I32(117);
    s.isLeaderboardTutorialCompleted = Bit(118, bit);
    s.introducedEnemyIds = Texts(119);
    s.introducedEnemyElementsMask = U64s(120);
    s.isFirstMatchTutorialCompleted = Bit(121, bit);
    s.isSecondMatchTutorialCompleted = Bit(122, bit);
    s.isThirdMatchTutorialCompleted = Bit(123, bit);
    s.headGearDuplicates = I32(124);
    s.eyeGearDuplicates = I32(125);
    s.chestGearDuplicates = I32(126);
    s.handGearDuplicates = I32(127);
    s.legGearDuplicates = I32(128);
    s.footGearDuplicates = I32(129);
    s.weaponGearDuplicates = I32(130);
    s.timeSincePatrolWasActivated = I64(131);
    s.timeSincePatrolRewardsClaimed = I64(132);
    return s;
}

// Encodes the value that Numbered gives the same field, but with bare writer calls and none of the
// serializer's own helpers. An error in the serializer therefore can't appear on both sides of the
// comparison and cancel out. Lists start with their element count as an int32.
void Emit(BinaryWriter& w, const Field& f, int bit) {
    const int n = f.n;
    auto count = [&](size_t c) { w.WriteInt32(static_cast<int32_t>(c)); };
    switch (f.kind) {
        case K::Text: w.WriteString(Text(n)); break;
        case K::I64: w.WriteInt64(I64(n)); break;
        case K::I32: w.WriteInt32(I32(n)); break;
        case K::U32: w.WriteUInt32(U32(n)); break;
        case K::U8: w.WriteByte(static_cast<uint8_t>(n)); break;
        case K::F32: w.WriteSingle(F32(n)); break;
        case K::Bool: w.WriteBoolean(Bit(n, bit)); break;
        case K::I32s: count(3); for (auto v : I32s(n)) w.WriteInt32(v); break;
        case K::Texts: count(3); for (auto& v : Texts(n)) w.WriteString(v); break;
        case K::Bools: count(3); for (bool v : Bools(n, bit)) w.WriteBoolean(v); break;
        case K::U8s: count(3); for (auto v : U8s(n)) w.WriteByte(v); break;
        case K::U64s: count(2); for (auto v : U64s(n)) w.WriteUInt64(v); break;
        // An empty list has no text to mask, so these four fields come out the same on every write
        // and whole images can be compared.
        case K::Masked: count(0); break;
        case K::Gear: {
            const auto g = GearItem();
            // The gear list alone has a marker before its count. The last of the five bytes is the
            // list's format, here 2, which is separate from the version byte at the start of the
            // image.
            w.WriteBytes(std::vector<uint8_t>{0xBE, 0xBA, 0xFE, 0xCA, 0x02});
            count(1);
            for (auto* t : {&g.id, &g.gearAssetId, &g.gearRarity, &g.gearType, &g.gearElementType}) w.WriteString(*t);
            w.WriteInt32(g.gearLevel);
            w.WriteBoolean(g.newlyAdded);
            w.WriteInt32(g.gearTier);
            break;
        }
        // Unlike the gear list, this one begins directly with its count, and the amount stands
        // between the first text and the other four.
        case K::Daily: {
            const auto d = DailyItem();
            count(1);
            w.WriteString(d.resourceType);
            w.WriteInt32(d.amount);
            for (auto* t : {&d.rarity, &d.assetId, &d.elementType, &d.gearType}) w.WriteString(*t);
            break;
        }
    }
}

// The version byte and the number of blocks are separate, so a test can build an image that claims
// more than it holds: (3, 2) lacks its third block, and (9, 7) has a version above the known ones.
// The number of blocks must not exceed the seven in the table.
std::vector<uint8_t> Image(uint8_t version, size_t blocks, int bit = 0) {
    BinaryWriter w;
    w.WriteByte(version);
    for (size_t b = 0; b < blocks; ++b)
        for (const auto& f : kBlocks[b]) Emit(w, f, bit);
    return w.TakeBuffer();
}

// Encodes a single block, counted from 1, so that one part of a record can be compared while other
// parts are expected to differ. Comparing bytes is reliable only while the four masked lists are
// empty, since masks change between writes.
std::vector<uint8_t> BlockBytes(const PlayerState& s, int block) {
    using Writer = void (*)(const PlayerState&, BinaryWriter&);
    // The position gives the block number less one, so the order must follow the versions.
    static const Writer writers[] = {
        PlayerStateSerializer::WriteVersion1, PlayerStateSerializer::WriteVersion2,
        PlayerStateSerializer::WriteVersion3, PlayerStateSerializer::WriteVersion4,
        PlayerStateSerializer::WriteVersion5, PlayerStateSerializer::WriteVersion6,
        PlayerStateSerializer::WriteVersion7,
    };
    BinaryWriter w;
    writers[block - 1](s, w);
    return w.TakeBuffer();
}

// Hands the exception out by value, so the caller can check it after the handler has ended. An
// exception of another type passes through and fails the test. ADD_FAILURE doesn't leave the
// function, hence the blank exception at the end, which lets the caller go on after the failure is
// recorded.
SaveReadException SerializerReadFailure(const std::vector<uint8_t>& bytes) {
    try {
        PlayerStateSerializer::Deserialize(bytes);
    } catch (const SaveReadException& e) {
        return e;
    }
    ADD_FAILURE() << "the image was read";
    return SaveReadException("", 0, "", nullptr);
}

// Takes ints so that numbers and characters can be mixed without casts; each is narrowed to a
// byte, so values should stay within 0 to 255.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

}  // namespace

TEST(PlayerStateSerializer, WritesTheBlocksInTheirFixedOrder) {
    // One run isn't enough, because a bool has only two values and many fields share one in any
    // single run. Two bools stored in each other's place are caught in the run for a bit in which
    // their numbers differ.
    for (int bit = 0; bit < 7; ++bit) {
        EXPECT_EQ(PlayerStateSerializer::Serialize(Numbered(bit)), Image(7, 7, bit)) << "bool bit " << bit;
    }
    const auto image = PlayerStateSerializer::Serialize(Numbered(0));
    // The version comes first, then the first field of block 1: userId is "f1", two bytes long.
    EXPECT_EQ(image[0], 7);
    EXPECT_EQ(image[1], 2) << "userId's length prefix";
}

TEST(PlayerStateSerializer, ReadsBackEveryField) {
    auto state = Numbered(3);
    // Numbered leaves these lists empty, so they are filled here with the shapes that matter: an
    // empty text, a multi-byte character and a text of 300 bytes, which is longer than one byte
    // can count.
    state.reservedStrings1 = {"kept", ""};
    state.reservedStrings2 = {"\xE2\x82\xAC uro", std::string(300, 'x')};
    state.reservedStrings3 = {"3"};
    state.reservedStrings4 = {"4", "44", "444"};
    // A default item after a filled one shows that empty members are stored too and that the items
    // don't run into each other.
    state.gearData.push_back({});
    // Both images hold the same record with eight masked texts. The masks move on between the
    // writes, so the bytes differ while each image must still decode to the same state.
    const auto first = PlayerStateSerializer::Serialize(state);
    const auto second = PlayerStateSerializer::Serialize(state);
    EXPECT_NE(first, second) << "each write masks the reserved strings afresh";
    EXPECT_EQ(PlayerStateSerializer::Deserialize(first), state);
    EXPECT_EQ(PlayerStateSerializer::Deserialize(second), state);

    // The record of a new, empty profile survives as it is.
    EXPECT_EQ(PlayerStateSerializer::Deserialize(PlayerStateSerializer::Serialize(PlayerState{})), PlayerState{});
}

TEST(PlayerStateSerializer, OlderVersionsTakeTheDefaultsOfTheirMissingBlocks) {
    PlayerState defaults;
    // Both lists belong to block 4. When that block is absent the reader supplies 188 zeros, not
    // the empty lists of a fresh record, so the expected defaults have to be adjusted.
    defaults.trialsCompletionStatus.assign(188, 0);
    defaults.trialRewardsClaimed.assign(188, 0);
    const auto numbered = Numbered(0);

    for (uint8_t version = 1; version <= 7; ++version) {
        const auto read = PlayerStateSerializer::Deserialize(Image(version, version));
        for (int block = 1; block <= 7; ++block) {
            // For version 3, blocks 1 to 3 must carry the numbered values and blocks 4 to 7 the
            // defaults. At version 7 no default is left.
            const auto& expected = block <= version ? numbered : defaults;
            EXPECT_EQ(BlockBytes(read, block), BlockBytes(expected, block)) << "version " << +version << " block " << block;
        }
    }

    // Looks at the members themselves, since the loop above sees the defaults only through the
    // block writers.
    const auto v1 = PlayerStateSerializer::Deserialize(Image(1, 1));
    EXPECT_EQ(v1.trialsCompletionStatus, std::vector<uint8_t>(188, 0));
    EXPECT_EQ(v1.questTokens, 0);
}

TEST(PlayerStateSerializer, NewerVersionsReadAsSevenAndSkipWhatFollows) {
    // All seven known blocks under version byte 9. The five bytes added next stand where a later
    // format would put its own data, and the reader must neither fail on them nor let them change
    // the record.
    auto image = Image(9, 7);
    image.insert(image.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(PlayerStateSerializer::Deserialize(image), Numbered(0));
}

TEST(PlayerStateSerializer, BadImagesFailWithTheVersionThatWasRead) {
    // Two complete blocks, then five bytes of the third: 1, 0, 0, 0 is a whole int32, and the 2 is
    // the first of four bytes of the next one, so reading stops inside a field.
    auto cutInBlock3 = Image(3, 2);
    cutInBlock3.insert(cutInBlock3.end(), {1, 0, 0, 0, 2});

    // The gear list of a real image, its count forged to claim two billion items.
    auto forgedGear = PlayerStateSerializer::Serialize(Numbered(0));
    const std::vector<uint8_t> marker = {0xBE, 0xBA, 0xFE, 0xCA, 0x02};
    // The count follows directly after the marker, so this points at its lowest byte. The bytes
    // become FF FF FF 7F, which is 2147483647 with the lowest byte first.
    const auto at = std::search(forgedGear.begin(), forgedGear.end(), marker.begin(), marker.end()) + marker.size();
    std::fill(at, at + 4, 0xFF);
    at[3] = 0x7F;
    auto forgedFormat0 = forgedGear;
    *(at - 1) = 0x00;

    // The expected version is the byte read before the failure, or 0 if the image ended before it.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint8_t version;
    };
    // Length prefixes carry seven bits per byte, lowest first. FF FF FF FF 0F is thus 32 set bits,
    // or -1; FF FF FF 7F is 268435455, with a single byte behind it; and a fifth byte that still
    // has its top bit set asks for a sixth, which no 32-bit length needs.
    const Case cases[] = {
        {"empty", {}, 0},
        {"negative userId length", Bytes({7, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), 7},
        {"six-byte length prefix", Bytes({7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), 7},
        {"length beyond the data", Bytes({7, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), 7},
        {"cut in block 3", cutInBlock3, 3},
        {"forged gear count", forgedGear, 7},
        {"forged gear count of format 0", forgedFormat0, 7},
    };
    for (const auto& c : cases) {
        const auto e = SerializerReadFailure(c.bytes);
        EXPECT_EQ(e.SerializedVersion(), c.version) << c.name;
        EXPECT_EQ(e.GeneratingContext(), "") << c.name;
        // An ASSERT, because the next check dereferences the inner exception. The outer message is
        // a fixed first line with the version that was read, followed by the inner message.
        ASSERT_TRUE(e.InnerException()) << c.name;
        EXPECT_EQ(e.Message(), "Error reading save file (RV 7 | WV " + std::to_string(c.version) + " | WC )\n" +
                                   e.InnerException()->Message())
            << c.name;
    }

    // An empty image also reports version 0, so here the message is what shows that the version
    // itself was refused.
    const auto zero = SerializerReadFailure(Bytes({0, 1, 2}));
    EXPECT_EQ(zero.SerializedVersion(), 0);
    EXPECT_EQ(zero.Message(), "Error reading save file (RV 7 | WV 0 | WC )\nInvalid serialized version for save file");
}

TEST(PlayerStateSerializer, Base64Form) {
    PlayerState state;
    state.userId = "u";
    state.coins = 12;
    const auto text = PlayerStateSerializer::AsString(state);
    // Three bytes fill exactly four characters, so this prefix doesn't depend on what follows: 07
    // 01 75 splits into the six-bit groups 1, 48, 5 and 53, which are B, w, F and 1.
    EXPECT_EQ(text.substr(0, 4), "BwF1") << "07 01 'u'";
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(PlayerStateSerializer::AsPlayerState(text), state);

    // In turn: a length that isn't a multiple of four, padding before the end, a character outside
    // the alphabet, and more padding than a group can have.
    for (const char* bad : {"BwF", "Bw=1", "B*F1", "B==="}) {
        EXPECT_THROW(PlayerStateSerializer::AsPlayerState(std::string_view(bad)), platform::FormatException) << bad;
    }
    // Well-formed Base64 for a single zero byte. Decoding succeeds and the failure comes from
    // reading version 0, hence the other exception type.
    EXPECT_THROW(PlayerStateSerializer::AsPlayerState(std::string_view("AA==")), SaveReadException);
}

TEST(PlayerStateSerializer, TextEncoding) {
    struct Case {
        std::string text;
        std::vector<uint8_t> prefix;
    };
    // The prefix counts bytes, not characters, so one accented letter gives 2. 127 is the last
    // length that fits one byte. 200 is stored as its low seven bits, 72, with the top bit set to
    // say more follows, which is C8, and then 200 >> 7 = 1.
    const Case cases[] = {
        {"", {0x00}},
        {"abc", {0x03}},
        {"\xC3\xA9", {0x02}},
        {std::string(127, 'a'), {0x7F}},
        {std::string(128, 'a'), {0x80, 0x01}},
        {std::string(200, 'a'), {0xC8, 0x01}},
    };
    for (const auto& c : cases) {
        BinaryWriter w;
        PlayerStateSerializer::WriteGenericValue(c.text, w);
        auto expected = c.prefix;
        expected.insert(expected.end(), c.text.begin(), c.text.end());
        const auto bytes = w.TakeBuffer();
        EXPECT_EQ(bytes, expected) << c.text.size();
        BinaryReader r(bytes);
        EXPECT_EQ(PlayerStateSerializer::ReadGenericValue<std::string>(r), c.text);
    }
}

TEST(PlayerStateSerializer, ArrayCountsAreHeldToTheBytesLeft) {
    BinaryWriter w;
    PlayerStateSerializer::WriteGenericArray(std::vector<int32_t>{}, w);
    const auto none = w.TakeBuffer();
    EXPECT_EQ(none, Bytes({0, 0, 0, 0}));
    BinaryReader empty(none);
    EXPECT_TRUE(PlayerStateSerializer::ReadGenericArray<int32_t>(empty).empty());

    // Four bytes of count and ten of zeros, fourteen in all, so each case differs only in what its
    // count claims.
    auto withTenBytesLeft = [](std::vector<uint8_t> count) {
        count.resize(14, 0);
        return count;
    };
    const std::vector<std::vector<uint8_t>> bad = {
        withTenBytesLeft(Bytes({0xFF, 0xFF, 0xFF, 0xFF})),  // -1
        withTenBytesLeft(Bytes({0xFF, 0xFF, 0xFF, 0x7F})),  // 2147483647
        withTenBytesLeft(Bytes({11, 0, 0, 0})),             // eleven one-byte elements
    };
    // Bools take one byte, and a text takes at least its one-byte length prefix, so ten bytes can
    // hold no more than ten of either. A count of eleven has to fail before elements are read, as
    // must the negative and the huge one.
    for (const auto& bytes : bad) {
        BinaryReader bools(bytes);
        EXPECT_THROW(PlayerStateSerializer::ReadGenericArray<bool>(bools), platform::InvalidDataException);
        BinaryReader texts(bytes);
        EXPECT_THROW(PlayerStateSerializer::ReadGenericArray<std::string>(texts), platform::InvalidDataException);
    }
    // Three int64s need 24 bytes, not ten.
    const auto threeWide = withTenBytesLeft(Bytes({3, 0, 0, 0}));
    BinaryReader wide(threeWide);
    EXPECT_THROW(PlayerStateSerializer::ReadGenericArray<uint64_t>(wide), platform::InvalidDataException);
    // The limit itself is allowed: ten one-byte elements use up the ten bytes exactly.
    const auto tenNarrow = withTenBytesLeft(Bytes({10, 0, 0, 0}));
    BinaryReader fits(tenNarrow);
    EXPECT_EQ(PlayerStateSerializer::ReadGenericArray<uint8_t>(fits).size(), 10u);

    // Fixed-width arrays are taken as one block; a bool is any non-zero byte.
    const auto block = Bytes({4, 0, 0, 0, 0, 1, 2, 255, 2, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x5A});
    // Two arrays in a row: a count of 4 with the bytes 0, 1, 2 and 255, then a count of 2 with 1
    // and -2. Reading 5A afterwards shows that each array took its own bytes and no more.
    BinaryReader blocks(block);
    EXPECT_EQ(PlayerStateSerializer::ReadGenericArray<bool>(blocks), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(PlayerStateSerializer::ReadGenericArray<int32_t>(blocks), (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(blocks.ReadByte(), 0x5A);
}

TEST(PlayerStateSerializer, MaskedText) {
    BinaryWriter w;
    PlayerStateSerializer::WriteGenericValueObfuscated("secret", w);
    PlayerStateSerializer::WriteGenericValueObfuscated("secret", w);
    const auto& bytes = w.Buffer();
    // Per text, one mask byte, four bytes of length and the six masked characters: 11 bytes, so 22
    // for both. The length is a plain int32 here and is not masked.
    ASSERT_EQ(bytes.size(), 2 * (1 + 4 + 6u));
    const uint8_t mask = bytes[0];
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5), Bytes({6, 0, 0, 0}));
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(bytes[5 + i] ^ mask, "secret"[i]);

    BinaryReader r(bytes);
    EXPECT_EQ(PlayerStateSerializer::ReadGenericValueObfuscated(r), "secret");
    EXPECT_EQ(PlayerStateSerializer::ReadGenericValueObfuscated(r), "secret");

    // After the mask byte 9, the first image claims a length of -1 and the second four characters
    // where only three follow.
    for (const auto& bad : {Bytes({9, 0xFF, 0xFF, 0xFF, 0xFF}), Bytes({9, 4, 0, 0, 0, 1, 2, 3})}) {
        BinaryReader br(bad);
        EXPECT_THROW(PlayerStateSerializer::ReadGenericValueObfuscated(br), platform::InvalidDataException);
    }
}

TEST(PlayerStateSerializer, MasksCycleThroughOneTableOf128) {
    std::vector<uint8_t> cycle;
    // Earlier tests may have left the table at any entry. 128 draws in a row still visit each
    // entry once, and the next 128 must repeat them in the same order.
    for (int i = 0; i < 128; ++i) cycle.push_back(BinaryWriterExtension::GetRandomByte());
    for (int i = 0; i < 128; ++i) EXPECT_EQ(BinaryWriterExtension::GetRandomByte(), cycle[i]) << i;
    for (auto mask : cycle) {
        // XOR with 0 would store the text unchanged, so 0 must not occur among the masks.
        EXPECT_GE(mask, 1);
        EXPECT_LE(mask, 254);
    }

    BinaryWriter w;
    BinaryWriterExtension::WriteObfuscated(w, "x");
    // The first write used one mask and these draws use 127 more, which completes the cycle. A
    // masked "x" takes 1 + 4 + 1 = 6 bytes, so the second write's mask is at index 6.
    for (int i = 0; i < 127; ++i) BinaryWriterExtension::GetRandomByte();
    BinaryWriterExtension::WriteObfuscated(w, "x");
    EXPECT_EQ(w.Buffer()[0], w.Buffer()[6]) << "the 129th mask repeats the first";
}

// A new start of the app in the same process draws its table again from the one-off generators'
// seeds and starts at entry 1, as a new process does: one seed masks alike in every start.
TEST(PlayerStateSerializer, AResetDrawsTheTableAgainFromTheSeedsAndStartsOver) {
    int drawn = 0;
    // A fixed seed makes the two tables comparable, and the counter shows how often a seed was
    // asked for: once per table, however many masks are drawn from it.
    platform::RandomFactory::SetSeedSource([&drawn] {
        ++drawn;
        return 12345;
    });
    // Drops a table that earlier tests may have drawn from another seed; without this the first
    // five masks would not come from 12345.
    BinaryWriterExtension::ResetNoise();
    std::vector<uint8_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(BinaryWriterExtension::GetRandomByte());
    EXPECT_EQ(drawn, 1);

    BinaryWriterExtension::ResetNoise();
    std::vector<uint8_t> again;
    for (int i = 0; i < 5; ++i) again.push_back(BinaryWriterExtension::GetRandomByte());
    EXPECT_EQ(drawn, 2) << "the table is drawn again after a reset";
    EXPECT_EQ(again, first);
    // The seed source refers to the local counter, so it has to be removed before the test ends.
    // The last reset then discards the table made from the fixed seed, so later tests don't
    // inherit it.
    platform::RandomFactory::SetSeedSource(nullptr);
    BinaryWriterExtension::ResetNoise();
}

}  // namespace quorvex::tests::PlayerStateSerializerTest

/*
 * Turns a whole player profile into one byte image and back, as a version byte followed by seven
 * blocks of fields. Each block is a template that walks the profile's members in a fixed order and
 * hands them to a visitor; one visitor writes, one reads and one adds up sizes, so the three agree
 * on the layout. Saving counts the bytes first and then writes the blocks in ascending order.
 * Loading reads block 1, then reads or defaults each later block according to the version byte.
 * Nothing in the image tags a block or gives its length, so a field is found only by reading
 * everything before it.
 */
#include "DataSource/Serialization/PlayerStateSerializer.h"

#include <exception>

#include "DataSource/Serialization/GearDataSerializer.h"
#include "DataSource/Serialization/NextField.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "platform/compat/Base64.h"

namespace quorvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

// The blocks are listed once, as a walk over the fields in image order; the writer and the
// reader below are the two walkers, so the two directions cannot drift apart.
struct FieldWriter {
    // Borrowed, not owned. A new visitor is made for each block, so the position in the image
    // lives in this shared object and not in the visitor.
    BinaryWriter& writer;

    // A vector does not satisfy SaveValue, so this overload drops out for arrays and the next one
    // takes them. A member of a kind outside SaveValue fails to compile instead of being written
    // in some unintended form.
    template <SaveValue T>
    void operator()(const T& value) { PlayerStateSerializer::WriteGenericValue(value, writer); }
    template <SaveValue T>
    void operator()(const std::vector<T>& array) { PlayerStateSerializer::WriteGenericArray(array, writer); }
    // A masked list has the same C++ type as a plain text list, so overloading cannot tell them
    // apart; the block has to ask for the masked form by name.
    void Masked(const std::vector<std::string>& array) { PlayerStateSerializer::WriteGenericArrayObfuscated(array, writer); }
    void Gear(const std::vector<PlayerStateGearData>& list) { GearDataSerializer::WriteGearData(writer, list); }
    void DailyRewards(const std::vector<SavedDailyCaseRewardData>& list) {
        PlayerStateSerializer::WriteSavedDailyData(writer, list);
    }
};

// Takes members by non-const reference, which is why the same block templates must be instantiated
// with a mutable state for reading and a const one for writing.
struct FieldReader {
    BinaryReader& reader;

    template <SaveValue T>
    void operator()(T& value) {
        // Text is read straight into the member; the other kinds come back by value and are
        // assigned.
        if constexpr (std::same_as<T, std::string>) {
            reader.ReadString(value);
        } else {
            value = PlayerStateSerializer::ReadGenericValue<T>(reader);
        }
    }
    // The array is replaced as a whole, so no element that was in the state before survives the
    // read.
    template <SaveValue T>
    void operator()(std::vector<T>& array) { array = PlayerStateSerializer::ReadGenericArray<T>(reader); }
    void Masked(std::vector<std::string>& array) { array = PlayerStateSerializer::ReadGenericArrayObfuscated(reader); }
    void Gear(std::vector<PlayerStateGearData>& list) { list = GearDataSerializer::ReadGearData(reader); }
    void DailyRewards(std::vector<SavedDailyCaseRewardData>& list) {
        list = PlayerStateSerializer::ReadSavedDailyData(reader);
    }
};

// Counts the bytes the writer will emit, so the image is allocated once at its final size.
struct FieldSizer {
    // Excludes the version byte, which SerializedSize adds at the end.
    size_t bytes = 0;

    // For a string this non-template overload wins over the template below. That matters because
    // MinEncodedSize gives 1 for text, a lower bound and not the real length.
    static size_t Size(const std::string& text) { return BinaryWriter::StringSize(text.size()); }
    // For the fixed-width kinds the minimum is also the exact size, so the value itself is not
    // needed.
    template <SaveValue T>
    static constexpr size_t Size(const T&) { return PlayerStateSerializer::MinEncodedSize<T>(); }

    template <SaveValue T>
    void operator()(const T& value) { bytes += Size(value); }
    template <SaveValue T>
    void operator()(const std::vector<T>& array) {
        // The int32 count in front of the elements. Three int32 values take 4 + 3 * 4 = 16 bytes;
        // an empty array still takes 4.
        bytes += 4;
        if constexpr (std::same_as<T, std::string>) {
            for (const auto& text : array) bytes += Size(text);
        } else {
            bytes += array.size() * PlayerStateSerializer::MinEncodedSize<T>();
        }
    }
    void Masked(const std::vector<std::string>& array) {
        bytes += 4;
        for (const auto& text : array) bytes += 1 + 4 + text.size();
    }
    void Gear(const std::vector<PlayerStateGearData>& list) { bytes += GearDataSerializer::GearDataSize(list); }
    void DailyRewards(const std::vector<SavedDailyCaseRewardData>& list) {
        // The first 4 is the list count and the second is the int32 amount of each item, which is
        // why amount does not appear in the loop below.
        bytes += 4 + list.size() * 4;
        for (const auto& item : list) {
            bytes += Size(item.resourceType) + Size(item.rarity) + Size(item.assetId) + Size(item.elementType) +
                     Size(item.gearType);
        }
    }
};

// The order of these calls is the stored format. Inserting, removing or swapping an entry moves
// every field after it in images that already exist, and so does changing a member's type in
// PlayerState, because the type picks the encoding: an int32 turned into an int64 shifts the rest
// by four bytes. New fields therefore need a new block and version.
template <typename Io, typename State>
void Block1(Io& io, State& s) {
    io(s.userId);
    io(s.creationTime);
    io(s.modifiedTime);
    io(s.enableMusic);
    io(s.enableSfx);
    io(s.coins);
    io(s.gems);
    io(s.energy);
    io(s.experience);
    io(s.remnant);
    io(s.gearDuplicates);
    io(s.coinsInAllowance);
    io(s.lastDailyBonusTime);
    io(s.areaBrutTries);
    io(s.reservedFloat1);
    io(s.reservedInt1);
    io(s.reservedTime1);
    io(s.lifetimeCompleteMissions);
    io(s.currentSelectedLanguage);
    io(s.lifetimeCoins);
    io(s.lifetimeGems);
    io(s.enableHaptics);
    io(s.enableShake);
    io(s.remainingEnergyBuyOption);
    io(s.remainingEnergyAdOption);
    io(s.lastDayEnergyOptionReset);
    io(s.rateUsNextCooldown);
    io(s.rateUsWasGameRated);
    io(s.rateUsLastOpenTime);
    io(s.rateUsLastClosedTime);
    io(s.starsFromPreviousRateFlow);
    io(s.sellXState);
    io(s.lastEnergyRefillTimeSpan);
    io(s.isTutorialFeatureEnabled);
    io(s.isWelcomeToQuorvexTutorialCompleted);
    io(s.isWelcomeToMetaTutorialCompleted);
    io(s.isQuorvexMovementTutorialCompleted);
    io.Masked(s.reservedStrings1);
    io.Masked(s.reservedStrings2);
    io.Masked(s.reservedStrings3);
    io.Masked(s.reservedStrings4);
    io(s.currentLiveChapter);
    io(s.playerWeaponType);
    io(s.facebookId);
    io(s.googleId);
    io(s.currentChapterBestTimeInSeconds);
    io(s.wasChapterMapFirstRewardClaimed);
    io(s.wasChapterMapSecondRewardClaimed);
    io(s.wasChapterMapThirdRewardClaimed);
    io(s.currentChapterAttempts);
    io(s.totalChaptersAttempts);
    // A nested list in the middle of the block. Its reader must consume exactly the bytes its
    // writer produced, or equippedWeaponId and everything after it is read from the wrong place.
    io.Gear(s.gearData);
    io(s.equippedWeaponId);
    io(s.equippedHeadwearId);
    io(s.equippedChestwearId);
    io(s.equippedLegwearId);
    io(s.equippedHandwearId);
    io(s.equippedFootwearId);
    io(s.equippedEyewearId);
    io(s.playerLevel);
    io(s.currentEvolveUnlockedSkill);
    io(s.currentEvolveUnlockedBigSkill);
    io(s.didAcceptTermsAndPrivacy);
    io(s.didSeeIntroCutscene);
    io(s.lifetimeNetTries);
    io(s.lastReportedChapterCounter);
    io(s.playerLevelProgress);
    io(s.currentSelectedChapter);
    io(s.isLastChapterCompleted);
    io(s.lastAdRewardDate);
    io(s.adRewardCounter);
    io(s.isAdsEnabled);
}

template <typename Io, typename State>
void Block2(Io& io, State& s) {
    io(s.reviveTokens);
    io(s.reviveTimesAllowed);
    io(s.silverCrateKeys);
    io(s.goldCrateKeys);
    io(s.silverCrateAdsWatched);
    io(s.goldenCrateAdsWatched);
    io(s.lastCrateAdsResetTime);
    io(s.goldenCrateOpenCount);
    io(s.secretsCompleted);
    io(s.isEvolveComponentTapTutorialCompleted);
    io(s.isEvolveBuyButtonTapTutorialCompleted);
    io(s.isStoreScreenTutorialCompleted);
    io(s.isBuySilverCrateTutorialCompleted);
    io(s.isCharacterScreenTutorialCompleted);
    io(s.dailyCaseSpecialSlotChargesUsed);
    io(s.dailyCaseSpecialSlotTimerStart);
    io(s.dailyCasesLastResetTime);
    io(s.dailyCaseRewards);
    io(s.dailyCaseOpenStates);
    io(s.dailyCasesAquired);
    // Called by name because the element is a record, not a SaveValue, so the array overload does
    // not accept it.
    io.DailyRewards(s.savedDailyCaseRewards);
    io(s.isCharacterEquipStepOneTutorialCompleted);
    io(s.isCharacterEquipStepTwoTutorialCompleted);
    io(s.isCharacterEquipStepThreeTutorialCompleted);
    io(s.isCharacterToMetaTutorialCompleted);
    io(s.isMetaGoodLuckTutorialCompleted);
}

template <typename Io, typename State>
void Block3(Io& io, State& s) {
    io(s.uncommonGearDuplicates);
    io(s.rareGearDuplicates);
    io(s.epicGearDuplicates);
    io(s.legendaryGearDuplicates);
    io(s.mythicalGearDuplicates);
    io(s.dailyCaseShuffledIndices);
}

template <typename Io, typename State>
void Block4(Io& io, State& s) {
    io(s.gamecenterId);
    io(s.appleId);
    // Stored in the opposite order to their declaration.
    io(s.isRookieCalendarEventTutorialFinished);
    io(s.hasPlayerChosenFileToSave);
    io(s.questTokens);
    // Both trial arrays carry their own count, so after a read their length is whatever the image
    // holds and need not equal DEFAULT_TRIAL_BYTES.
    io(s.trialsCompletionStatus);
    io(s.trialRewardsClaimed);
}

template <typename Io, typename State>
void Block5(Io& io, State& s) {
    io(s.chapterHighscores);
    io(s.profilePictureId);
    io(s.profileFrameId);
    io(s.playerName);
    io(s.lastKnownPlaceLeaderboard);
    io(s.lastWeekRewardChecked);
    io(s.isLeaderboardTutorialCompleted);
}

template <typename Io, typename State>
void Block6(Io& io, State& s) {
    io(s.introducedEnemyIds);
    io(s.introducedEnemyElementsMask);
    io(s.isFirstMatchTutorialCompleted);
    io(s.isSecondMatchTutorialCompleted);
    io(s.isThirdMatchTutorialCompleted);
}

// The last block. An eighth would also need its read, write and default methods, a line in each of
// SerializedSize, Serialize and Deserialize, and a higher SERIALIZED_VERSION.
template <typename Io, typename State>
void Block7(Io& io, State& s) {
    io(s.headGearDuplicates);
    io(s.eyeGearDuplicates);
    io(s.chestGearDuplicates);
    io(s.handGearDuplicates);
    io(s.legGearDuplicates);
    io(s.footGearDuplicates);
    io(s.weaponGearDuplicates);
    io(s.timeSincePatrolWasActivated);
    io(s.timeSincePatrolRewardsClaimed);
}

// The parameter's exact function type selects the instantiation, so passing plain Block1 here
// means the version for FieldWriter and a const state, while ReadBlock gets the one for
// FieldReader and a mutable state.
template <void (*Block)(FieldWriter&, const PlayerState&)>
void WriteBlock(const PlayerState& state, BinaryWriter& writer) {
    FieldWriter io{writer};
    Block(io, state);
}

template <void (*Block)(FieldReader&, PlayerState&)>
void ReadBlock(BinaryReader& reader, PlayerState& state) {
    FieldReader io{reader};
    Block(io, state);
}

}  // namespace

// These append one block's fields and nothing else: no version byte and no check of the position.
// The caller is responsible for calling them in ascending order.
void PlayerStateSerializer::WriteVersion1(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block1>(s, w); }
void PlayerStateSerializer::WriteVersion2(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block2>(s, w); }
void PlayerStateSerializer::WriteVersion3(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block3>(s, w); }
void PlayerStateSerializer::WriteVersion4(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block4>(s, w); }
void PlayerStateSerializer::WriteVersion5(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block5>(s, w); }
void PlayerStateSerializer::WriteVersion6(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block6>(s, w); }
void PlayerStateSerializer::WriteVersion7(const PlayerState& s, BinaryWriter& w) { WriteBlock<Block7>(s, w); }
// The reader must stand on the first byte of the block. If a read throws halfway, the state keeps
// the fields read so far; Deserialize can accept that because its state is a local that is then
// discarded.
void PlayerStateSerializer::ReadVersion1(BinaryReader& r, PlayerState& s) { ReadBlock<Block1>(r, s); }
void PlayerStateSerializer::ReadVersion2(BinaryReader& r, PlayerState& s) { ReadBlock<Block2>(r, s); }
void PlayerStateSerializer::ReadVersion3(BinaryReader& r, PlayerState& s) { ReadBlock<Block3>(r, s); }
void PlayerStateSerializer::ReadVersion4(BinaryReader& r, PlayerState& s) { ReadBlock<Block4>(r, s); }
void PlayerStateSerializer::ReadVersion5(BinaryReader& r, PlayerState& s) { ReadBlock<Block5>(r, s); }
void PlayerStateSerializer::ReadVersion6(BinaryReader& r, PlayerState& s) { ReadBlock<Block6>(r, s); }
void PlayerStateSerializer::ReadVersion7(BinaryReader& r, PlayerState& s) { ReadBlock<Block7>(r, s); }

// Covers exactly the members of Block2, so the result does not depend on what the state held
// before. A field present in a block but absent from its default method would keep its old value
// when an older image is loaded. Block 1 has no such method because it is read for every accepted
// version.
void PlayerStateSerializer::DefaultVersion2(PlayerState& s) {
    s.reviveTokens = 0;
    s.reviveTimesAllowed = 0;
    s.silverCrateKeys = 0;
    s.goldCrateKeys = 0;
    s.silverCrateAdsWatched = 0;
    s.goldenCrateAdsWatched = 0;
    s.lastCrateAdsResetTime = 0;
    s.goldenCrateOpenCount = 0;
    s.secretsCompleted.clear();
    s.isEvolveComponentTapTutorialCompleted = false;
    s.isEvolveBuyButtonTapTutorialCompleted = false;
    s.isStoreScreenTutorialCompleted = false;
    s.isBuySilverCrateTutorialCompleted = false;
    s.isCharacterScreenTutorialCompleted = false;
    s.dailyCaseSpecialSlotChargesUsed = 0;
    s.dailyCaseSpecialSlotTimerStart = 0;
    s.dailyCasesLastResetTime = 0;
    s.dailyCaseRewards.clear();
    s.dailyCaseOpenStates.clear();
    s.dailyCasesAquired.clear();
    s.savedDailyCaseRewards.clear();
    s.isCharacterEquipStepOneTutorialCompleted = false;
    s.isCharacterEquipStepTwoTutorialCompleted = false;
    s.isCharacterEquipStepThreeTutorialCompleted = false;
    s.isCharacterToMetaTutorialCompleted = false;
    s.isMetaGoodLuckTutorialCompleted = false;
}

void PlayerStateSerializer::DefaultVersion3(PlayerState& s) {
    s.uncommonGearDuplicates = 0;
    s.rareGearDuplicates = 0;
    s.epicGearDuplicates = 0;
    s.legendaryGearDuplicates = 0;
    s.mythicalGearDuplicates = 0;
    s.dailyCaseShuffledIndices.clear();
}

// Unlike the other lists, the two trial arrays are filled and not cleared: a profile older than
// version 4 ends up with full-length arrays in which no bit is set.
void PlayerStateSerializer::DefaultVersion4(PlayerState& s) {
    s.gamecenterId.clear();
    s.appleId.clear();
    s.isRookieCalendarEventTutorialFinished = false;
    s.hasPlayerChosenFileToSave = false;
    s.questTokens = 0;
    s.trialsCompletionStatus.assign(DEFAULT_TRIAL_BYTES, 0);
    s.trialRewardsClaimed.assign(DEFAULT_TRIAL_BYTES, 0);
}

void PlayerStateSerializer::DefaultVersion5(PlayerState& s) {
    s.chapterHighscores.clear();
    s.profilePictureId = 0;
    s.profileFrameId = 0;
    s.playerName.clear();
    s.lastKnownPlaceLeaderboard = 0;
    s.lastWeekRewardChecked = 0;
    s.isLeaderboardTutorialCompleted = false;
}

void PlayerStateSerializer::DefaultVersion6(PlayerState& s) {
    s.introducedEnemyIds.clear();
    s.introducedEnemyElementsMask.clear();
    s.isFirstMatchTutorialCompleted = false;
    s.isSecondMatchTutorialCompleted = false;
    s.isThirdMatchTutorialCompleted = false;
}

// Reached for versions 1 to 6. Per-slot counts start at zero here even when the older image
// carries a non-zero gearDuplicates total; nothing is distributed from it.
void PlayerStateSerializer::DefaultVersion7(PlayerState& s) {
    s.headGearDuplicates = 0;
    s.eyeGearDuplicates = 0;
    s.chestGearDuplicates = 0;
    s.handGearDuplicates = 0;
    s.legGearDuplicates = 0;
    s.footGearDuplicates = 0;
    s.weaponGearDuplicates = 0;
    s.timeSincePatrolWasActivated = 0;
    s.timeSincePatrolRewardsClaimed = 0;
}

// The item order, with amount second, has to match both ReadSavedDailyData and the declaration
// order of the record, since the reader fills members by position.
void PlayerStateSerializer::WriteSavedDailyData(BinaryWriter& writer, const std::vector<SavedDailyCaseRewardData>& list) {
    WriteGenericArrayWithDelegate(list, writer, [](const SavedDailyCaseRewardData& item, BinaryWriter& w) {
        w.WriteString(item.resourceType);
        w.WriteInt32(item.amount);
        w.WriteString(item.rarity);
        w.WriteString(item.assetId);
        w.WriteString(item.elementType);
        w.WriteString(item.gearType);
    });
}

std::vector<SavedDailyCaseRewardData> PlayerStateSerializer::ReadSavedDailyData(BinaryReader& reader) {
    // Five texts of at least one byte and an int32.
    constexpr size_t kMinItemBytes = 5 + 4;
    // The count is held against the bytes left. With 18 bytes remaining, at most 18 / 9 = 2 items
    // are accepted, so a damaged count cannot lead to a huge reservation below.
    const size_t count = BinaryReaderExtension::ReadCount(reader, kMinItemBytes);
    std::vector<SavedDailyCaseRewardData> list;
    list.reserve(count);
    // The members are declared in stored order.
    const NextText text{reader};
    // One text object serves five members because each conversion to a string reads the next one
    // from the reader. The int32 sits second to match amount, so reordering the record's members
    // would break this line.
    for (size_t i = 0; i < count; ++i) AppendRecord(list, text, NextInt32{reader}, text, text, text, text);
    return list;
}

// Walks the same seven blocks that Serialize writes. A block added to one has to be added to the
// other, or the counted size no longer matches the image.
size_t PlayerStateSerializer::SerializedSize(const PlayerState& state) {
    FieldSizer sizer;
    Block1(sizer, state);
    Block2(sizer, state);
    Block3(sizer, state);
    Block4(sizer, state);
    Block5(sizer, state);
    Block6(sizer, state);
    Block7(sizer, state);
    // The 1 is the version byte in front of block 1.
    return 1 + sizer.bytes;
}

// The version byte goes first because the reader needs it to decide which blocks follow. Every
// block is written each time, so an image loaded from an older version is saved again in full.
std::vector<uint8_t> PlayerStateSerializer::Serialize(const PlayerState& state) {
    BinaryWriter writer(SerializedSize(state));
    writer.WriteByte(SERIALIZED_VERSION);
    WriteVersion1(state, writer);
    WriteVersion2(state, writer);
    WriteVersion3(state, writer);
    WriteVersion4(state, writer);
    WriteVersion5(state, writer);
    WriteVersion6(state, writer);
    WriteVersion7(state, writer);
    return writer.TakeBuffer();
}

PlayerState PlayerStateSerializer::Deserialize(std::span<const uint8_t> bytes) {
    // Declared outside the try so the handler can report it. It stays 0 when the image is empty
    // and even the first byte cannot be read.
    uint8_t version = 0;
    try {
        BinaryReader reader(bytes);
        version = reader.ReadByte();
        // Thrown inside the try on purpose of control flow: it passes through the handler below,
        // so the caller sees a SaveReadException here too.
        if (version == 0) throw platform::InvalidDataException("Invalid serialized version for save file");
        PlayerState state;
        ReadVersion1(reader, state);
        // Each line relies on the reader position left by the one before, so the order is fixed.
        // Version 3 reads blocks 1 to 3 and defaults 4 to 7; version 9 reads all seven.
        version >= 2 ? ReadVersion2(reader, state) : DefaultVersion2(state);
        version >= 3 ? ReadVersion3(reader, state) : DefaultVersion3(state);
        version >= 4 ? ReadVersion4(reader, state) : DefaultVersion4(state);
        version >= 5 ? ReadVersion5(reader, state) : DefaultVersion5(state);
        version >= 6 ? ReadVersion6(reader, state) : DefaultVersion6(state);
        version >= 7 ? ReadVersion7(reader, state) : DefaultVersion7(state);
        // Bytes after block 7 belong to a newer writer and are skipped.
        return state;
    } catch (const std::exception&) {
        // Captured while the handler is active, because std::current_exception returns null once
        // it has ended. The cause is passed on with the new exception, so the original failure is
        // kept.
        auto cause = platform::ToException(std::current_exception());
        // The number after RV is the version this code writes and the one after WV is the version
        // found in the image, so a failed version-3 image reports "RV 7 | WV 3".
        throw SaveReadException("Error reading save file (RV " + std::to_string(SERIALIZED_VERSION) + " | WV " +
                                    std::to_string(version) + " | WC )\n" + cause->Message(),
                                version, "", cause);
    }
}

std::string PlayerStateSerializer::AsString(const PlayerState& state) { return platform::Base64::Encode(Serialize(state)); }

// Decoding runs before Deserialize and outside its try, so bad Base64 reaches the caller
// unwrapped, while text that decodes to a broken image gives SaveReadException. Callers need to
// expect both.
PlayerState PlayerStateSerializer::AsPlayerState(std::string_view base64) { return Deserialize(platform::Base64::Decode(base64)); }

}  // namespace quorvex

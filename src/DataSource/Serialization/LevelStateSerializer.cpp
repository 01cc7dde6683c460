/*
 * Converts a level in progress to and from a versioned binary image: a version byte, the body,
 * then a tail with the run's context and optional analytics. Serialize always writes version 5,
 * while Deserialize accepts 1 to 5 and sends them all through one body reader that skips the
 * fields an older version lacks. Version 1 has no tail, so fixed defaults stand in for it. No
 * field is tagged, so the read and write order must stay identical, and a new field needs a new
 * version and its own gate in the body reader.
 */
#include "DataSource/Serialization/LevelStateSerializer.h"

#include <exception>
#include <memory>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "platform/Exceptions.h"

namespace quorvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

// The stored size of one powerup entry: id 4, level 4 and sort order 2, so 10 bytes. It must
// follow any change to the entry's fields, since the count check divides by it.
constexpr size_t kPowerupEntryBytes = 4 + 4 + 2;
constexpr size_t kPresentedEntryBytes = 4;

void ReadPowerups(BinaryReader& reader, PowerupRelatedData& powerups) {
    // With 25 bytes left, at most 25 / 10 = 2 entries are accepted, so a damaged count fails here
    // and not in the resize.
    size_t count = BinaryReaderExtension::ReadCount(reader, kPowerupEntryBytes);
    powerups.powerupLevelStateDataList.resize(count);
    for (auto& entry : powerups.powerupLevelStateDataList) {
        entry.powerupID = static_cast<PowerupId>(reader.ReadInt32());
        entry.currentLevel = reader.ReadInt32();
        entry.sortOrder = reader.ReadUInt16();
    }
    // The second list has its own count, which starts right after the last powerup entry.
    count = BinaryReaderExtension::ReadCount(reader, kPresentedEntryBytes);
    powerups.presentedPowerupIDList.resize(count);
    for (auto& id : powerups.presentedPowerupIDList) id = static_cast<PowerupId>(reader.ReadInt32());
}

// The bodies of versions 1 to 5 differ only in which fields they hold.
LevelState ReadBody(BinaryReader& reader, int version) {
    // All three parts are created up front, so the code below and ReadDefaultData can dereference
    // them without a null check.
    LevelState state(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                     std::make_shared<PowerupRelatedData>());
    auto& player = *state.playerRelatedData;
    auto& level = *state.levelRelatedData;

    player.playerCurrentHp = reader.ReadSingle();
    player.playerGlomitesGainPercent = reader.ReadSingle();
    player.playerGlomitesGainRange = reader.ReadSingle();
    player.playerCurrentTier = reader.ReadUInt16();
    player.playerCurrentTierProgress = reader.ReadSingle();
    // Fields a version does not hold keep the values of a newly made record.
    if (version >= 2) {
        player.hasTakenDamageThisRun = reader.ReadBoolean();
        player.chestsCollectedThisRun = reader.ReadInt32();
        player.healthPacksCollectedThisRun = reader.ReadInt32();
        player.hasBeenInvincibleThisRun = reader.ReadBoolean();
        player.hasReRolledPowerupSelectionThisRun = reader.ReadBoolean();
    }

    level.currentCoinCount = reader.ReadInt32();
    level.secondsThreshold = reader.ReadInt32();
    level.currentEnemyKillCount = reader.ReadInt32();
    // The gates follow stored order, not version order. Version 3 put these counts between two
    // groups that version 2 already had, so a version 2 image goes straight from
    // currentEnemyKillCount to lastTimeDropChestSpawned. Moving this block below the next one
    // would misread every image from version 3 on.
    if (version >= 3) {
        level.basicEnemyKillCount = reader.ReadInt32();
        level.eliteEnemyKillCount = reader.ReadInt32();
        level.bossEnemyKillCount = reader.ReadInt32();
    }
    if (version >= 2) {
        level.lastTimeDropChestSpawned = reader.ReadInt64();
        level.isTrial = reader.ReadBoolean();
        level.chapterCached = reader.ReadInt32();
        level.currentTrialDifficulty = reader.ReadByte();
        level.currentChapter = reader.ReadInt32();
    }
    if (version >= 4) level.currentWave = reader.ReadInt32();
    if (version >= 5) {
        level.raidVignette = reader.ReadBoolean();
        level.raidDoubleBosses = reader.ReadBoolean();
        level.raidTougherEnemies = reader.ReadBoolean();
        level.raidTripleEnemySpawning = reader.ReadBoolean();
        level.raidDoubleEnemySpawning = reader.ReadBoolean();
    }

    // The powerup lists end the body in every version, so the reader is left at the start of the
    // tail, if there is one.
    ReadPowerups(reader, *state.powerupRelatedData);
    return state;
}

}  // namespace

// These five read the body alone. A caller has to complete the state itself, with ReadDefaultData
// after version 1 and ReadData after the others, as Deserialize does.
LevelState LevelStateSerializer::ReadVersion1(BinaryReader& reader) { return ReadBody(reader, 1); }
LevelState LevelStateSerializer::ReadVersion2(BinaryReader& reader) { return ReadBody(reader, 2); }
LevelState LevelStateSerializer::ReadVersion3(BinaryReader& reader) { return ReadBody(reader, 3); }
LevelState LevelStateSerializer::ReadVersion4(BinaryReader& reader) { return ReadBody(reader, 4); }
LevelState LevelStateSerializer::ReadVersion5(BinaryReader& reader) { return ReadBody(reader, 5); }

// Reads the tail shared by versions 2 to 5. The reader must stand just past the powerup lists, and
// the field order mirrors the second half of WriteVersion5.
void LevelStateSerializer::ReadData(BinaryReader& reader, LevelState& state) {
    state.gameVersion = reader.ReadString();
    state.context = reader.ReadString();
    state.levelStartTime = reader.ReadInt64();
    state.levelTimeElapsed = reader.ReadInt64();
    state.backgroundBundleName = reader.ReadString();
    // A presence flag: false means no analytics fields follow, and the state gets a null pointer
    // instead of an empty record.
    if (!reader.ReadBoolean()) {
        state.levelStartAnalyticsData = nullptr;
        return;
    }
    auto analytics = std::make_shared<LevelStartAnalyticsData>();
    analytics->isLiveChapter = reader.ReadBoolean();
    analytics->tryCount = reader.ReadInt32();
    analytics->chapterIndex = reader.ReadInt32();
    analytics->difficulty = reader.ReadString();
    analytics->isTutorialLevel = reader.ReadBoolean();
    analytics->pityReason = static_cast<LevelPityReason>(reader.ReadByte());
    analytics->completionReward = reader.ReadInt64();
    state.levelStartAnalyticsData = std::move(analytics);
}

// Fills in what a version 1 image does not store. It takes no bytes from the reader and needs
// levelRelatedData to be set.
void LevelStateSerializer::ReadDefaultData(LevelState& state) {
    state.gameVersion = "1.0.0";
    state.context = "Default Context";
    auto& level = *state.levelRelatedData;
    level.currentChapter = 0;
    level.raidVignette = false;
    level.raidDoubleBosses = false;
    level.raidTougherEnemies = false;
    level.raidTripleEnemySpawning = false;
    level.raidDoubleEnemySpawning = false;
    level.lastTimeDropChestSpawned = 0;
    level.isTrial = false;
    level.chapterCached = 0;
    level.currentTrialDifficulty = 0;
    state.levelStartTime = 0;
    state.levelTimeElapsed = 0;
    // Left absent, not empty. If this state is saved again, WriteVersion5 stores
    // DEFAULT_BACKGROUND_BUNDLE, so the next load does have a name.
    state.backgroundBundleName.reset();
    state.levelStartAnalyticsData = nullptr;
}

// Writes body and tail but not the version byte, which the caller must put in front. Fields go out
// unconditionally in the order ReadBody takes them when all its gates are open.
void LevelStateSerializer::WriteVersion5(BinaryWriter& writer, const LevelState& state) {
    // All three parts are checked before the first write, so a missing one throws without leaving
    // half a body in the writer.
    if (!state.playerRelatedData) throw platform::ArgumentNullException("playerRelatedData");
    if (!state.levelRelatedData) throw platform::ArgumentNullException("levelRelatedData");
    if (!state.powerupRelatedData) throw platform::ArgumentNullException("powerupRelatedData");
    const auto& player = *state.playerRelatedData;
    const auto& level = *state.levelRelatedData;
    const auto& powerups = *state.powerupRelatedData;

    writer.WriteSingle(player.playerCurrentHp);
    writer.WriteSingle(player.playerGlomitesGainPercent);
    writer.WriteSingle(player.playerGlomitesGainRange);
    writer.WriteUInt16(player.playerCurrentTier);
    writer.WriteSingle(player.playerCurrentTierProgress);
    writer.WriteBoolean(player.hasTakenDamageThisRun);
    writer.WriteInt32(player.chestsCollectedThisRun);
    writer.WriteInt32(player.healthPacksCollectedThisRun);
    writer.WriteBoolean(player.hasBeenInvincibleThisRun);
    writer.WriteBoolean(player.hasReRolledPowerupSelectionThisRun);

    writer.WriteInt32(level.currentCoinCount);
    writer.WriteInt32(level.secondsThreshold);
    writer.WriteInt32(level.currentEnemyKillCount);
    writer.WriteInt32(level.basicEnemyKillCount);
    writer.WriteInt32(level.eliteEnemyKillCount);
    writer.WriteInt32(level.bossEnemyKillCount);
    writer.WriteInt64(level.lastTimeDropChestSpawned);
    writer.WriteBoolean(level.isTrial);
    writer.WriteInt32(level.chapterCached);
    writer.WriteByte(level.currentTrialDifficulty);
    writer.WriteInt32(level.currentChapter);
    writer.WriteInt32(level.currentWave);
    writer.WriteBoolean(level.raidVignette);
    writer.WriteBoolean(level.raidDoubleBosses);
    writer.WriteBoolean(level.raidTougherEnemies);
    writer.WriteBoolean(level.raidTripleEnemySpawning);
    writer.WriteBoolean(level.raidDoubleEnemySpawning);

    // The count comes first because the reader sizes its list from it; the three writes per entry
    // must add up to kPowerupEntryBytes.
    writer.WriteInt32(static_cast<int32_t>(powerups.powerupLevelStateDataList.size()));
    for (const auto& entry : powerups.powerupLevelStateDataList) {
        writer.WriteInt32(static_cast<int32_t>(entry.powerupID));
        writer.WriteInt32(entry.currentLevel);
        writer.WriteUInt16(entry.sortOrder);
    }
    writer.WriteInt32(static_cast<int32_t>(powerups.presentedPowerupIDList.size()));
    for (auto id : powerups.presentedPowerupIDList) writer.WriteInt32(static_cast<int32_t>(id));

    writer.WriteString(state.gameVersion);
    writer.WriteString(state.context);
    writer.WriteInt64(state.levelStartTime);
    writer.WriteInt64(state.levelTimeElapsed);
    // The format has no mark for an absent name, so the default bundle is stored in its place.
    writer.WriteString(state.backgroundBundleName.value_or(DEFAULT_BACKGROUND_BUNDLE));
    const auto& analytics = state.levelStartAnalyticsData;
    // Written even when there are no analytics, as the reader expects this byte; in that case it
    // is the last one of the image.
    writer.WriteBoolean(analytics != nullptr);
    if (!analytics) return;
    writer.WriteBoolean(analytics->isLiveChapter);
    writer.WriteInt32(analytics->tryCount);
    writer.WriteInt32(analytics->chapterIndex);
    writer.WriteString(analytics->difficulty);
    writer.WriteBoolean(analytics->isTutorialLevel);
    // Stored in a single byte, so the enumerators must stay within 0 to 255 and keep their numbers
    // between versions.
    writer.WriteByte(static_cast<uint8_t>(analytics->pityReason));
    writer.WriteInt64(analytics->completionReward);
}

std::vector<uint8_t> LevelStateSerializer::Serialize(const LevelState& state) {
    BinaryWriter writer(256);
    // Has to be the first byte, since Deserialize chooses the layout from it before reading
    // anything else.
    writer.WriteByte(SERIALIZED_VERSION);
    WriteVersion5(writer, state);
    return writer.TakeBuffer();
}

LevelState LevelStateSerializer::Deserialize(std::span<const uint8_t> bytes) {
    // Declared outside the try so that the handler can report it. It stays 0 when the input is
    // empty and the version byte itself cannot be read.
    uint8_t version = 0;
    try {
        BinaryReader reader(bytes);
        version = reader.ReadByte();
        // A version 3 image, for example, is read with the gates for 2 and 3 open and those for 4
        // and 5 closed, then its stored tail follows.
        if (version >= 2 && version <= 5) {
            LevelState state = ReadBody(reader, version);
            ReadData(reader, state);
            return state;
        }
        // Any other byte (a zero-filled file, a newer writer) is no image this reader knows.
        if (version != 1) throw platform::InvalidDataException("Unknown level save version " + std::to_string(version));
        LevelState state = ReadVersion1(reader);
        ReadDefaultData(state);
        return state;
    } catch (const std::exception&) {
        // Truncated data, a bad count and an unknown version all leave as one SaveReadException,
        // so a caller has a single type to catch. The message gives the version this code writes
        // (RV) and the one found in the data (WV), and the original failure is kept as the cause.
        auto cause = platform::ToException(std::current_exception());
        throw SaveReadException("Error reading save file (RV " + std::to_string(SERIALIZED_VERSION) + " | WV " +
                                    std::to_string(version) + ")\n" + cause->Message(),
                                version, "", cause);
    }
}

}  // namespace quorvex

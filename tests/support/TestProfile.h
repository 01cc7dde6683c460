#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"

#include "Game/Character/CharacterStatsSystem.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Utils/GearItemHelper.h"

namespace support {

// A profile record kept in memory: nothing reaches the disk.
class MemoryProfileStorage final : public quorvex::IStateStorage<quorvex::PlayerState> {
public:
    bool Has() override { return record.has_value(); }
    void Store(const quorvex::PlayerState& state) override { record = state; }
    quorvex::PlayerState Fetch() override { return record.value_or(quorvex::PlayerState{}); }
    void Clear() override { record.reset(); }
    std::optional<quorvex::PlayerState> record;
};

// Fixed clocks, language and player id; a test may move a clock or change an answer.
struct ProfileServices final
    : platform::IRequestHandler<quorvex::LocalizationGetActiveLanguageRequest, quorvex::LocalizationGetActiveLanguageResponse>,
      platform::IRequestHandler<quorvex::GetTimeRequest, quorvex::GetTimeResponse>,
      platform::IRequestHandler<quorvex::GenerateIdStringRequest, quorvex::GenerateIdStringResponse>,
      quorvex::ITimeSystem {
    static constexpr int64_t NOW_MS = 1'700'000'000'000;
    int64_t localNowMs = NOW_MS;
    int64_t utcNowMs = NOW_MS;
    int32_t activeLanguage = 10;
    std::string playerId = "test-player";

    quorvex::LocalizationGetActiveLanguageResponse Invoke(const quorvex::LocalizationGetActiveLanguageRequest&) override {
        return {activeLanguage, 10};
    }
    quorvex::GetTimeResponse Invoke(const quorvex::GetTimeRequest&) override {
        return {platform::DateTime::FromUnixMilliseconds(localNowMs, platform::DateTimeKind::Unspecified)};
    }
    quorvex::GenerateIdStringResponse Invoke(const quorvex::GenerateIdStringRequest&) override { return {playerId}; }
    platform::DateTime GetUtTimeNow() override { return platform::DateTime::FromUnixMilliseconds(utcNowMs); }
    platform::DateTime GetTimeNow() override { return GetUtTimeNow(); }
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken) override {
        return platform::Task<platform::DateTime>::FromResult(GetUtTimeNow());
    }
    void SetDebugTimeOffset(int32_t, int32_t, int32_t, int32_t) override {}
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override { return {}; }
    void SetDebugTimeOffsetActive(bool) override {}
    bool GetIsDebugTimeOffsetActive() override { return false; }
};

// The real player-state system over `storage`, on the fixed clocks, language and player id of
// `services` (its time system `clock` where a test keeps one of its own), with `chapters` as its
// chapter table. A runtime must be current while it lives.
inline std::shared_ptr<quorvex::PlayerStateSystem> PlayerStateOver(
    std::shared_ptr<quorvex::IStateStorage<quorvex::PlayerState>> storage,
    const std::shared_ptr<ProfileServices>& services,
    std::shared_ptr<quorvex::IDataCollectionSource<int32_t, quorvex::ChapterData>> chapters,
    std::shared_ptr<quorvex::ITimeSystem> clock = nullptr) {
    quorvex::PlayerStateSystemDependencies d;
    d.storage = std::move(storage);
    d.activeLanguageHandler = services;
    d.timeRequestHandler = services;
    d.userIdGenerator = services;
    d.timeSystem = clock ? std::move(clock) : services;
    d.chapterDataSource = std::move(chapters);
    d.appLifetimeSubscriber = std::make_shared<platform::Broker<quorvex::AppLifetimeEventMessage>>();
    d.stateChangePublisher = std::make_shared<platform::Broker<quorvex::PlayerStateChangedMessage>>();
    return std::make_shared<quorvex::PlayerStateSystem>(d);
}

// The tables the character's stats are computed from; empty until a test fills them.
struct CharacterTables {
    std::shared_ptr<quorvex::GearLevelsConfiguration> gearLevels = std::make_shared<quorvex::GearLevelsConfiguration>();
    std::shared_ptr<quorvex::GearAbilityConfiguration> gearAbilities = std::make_shared<quorvex::GearAbilityConfiguration>();
    std::shared_ptr<quorvex::EvolveConfiguration> evolve = std::make_shared<quorvex::EvolveConfiguration>();
    std::shared_ptr<quorvex::SecretsConfiguration> secrets = std::make_shared<quorvex::SecretsConfiguration>();
    quorvex::PlayerStatsConfiguration playerStats;
};

// A new profile in the real player-state system (a runtime must be current while it lives), with
// the character's stats computed over it.
struct TestProfile {
    TestProfile() = default;
    // Over a gear table: gear of a model it lacks is kept out of sight.
    explicit TestProfile(std::shared_ptr<quorvex::IDataCollectionSource<std::string, quorvex::GearData>> gearTable)
        : gearData(std::move(gearTable)) {}

    std::shared_ptr<quorvex::IDataCollectionSource<std::string, quorvex::GearData>> gearData;
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    std::shared_ptr<ProfileServices> services = std::make_shared<ProfileServices>();
    std::shared_ptr<quorvex::PlayerStateSystem> system =
        std::make_shared<quorvex::PlayerStateSystem>(quorvex::PlayerStateSystemDependencies{
            storage, services, services, services,
            std::make_shared<platform::Broker<quorvex::PlayerStateChangedMessage>>(),
            std::make_shared<platform::Broker<quorvex::AppLifetimeEventMessage>>(), services, nullptr,
            platform::Runtime::Current().persistentDataFolder(), gearData});
    CharacterTables tables;

    ~TestProfile() { system->Dispose(); }

    std::shared_ptr<quorvex::PlayerStateGearHandlers> Gear() const { return {system, &system->Gear()}; }
    std::shared_ptr<quorvex::PlayerStateChapterHandlers> Chapters() const { return {system, &system->Chapters()}; }

    // Owns the gear and puts it in the slot its type names.
    quorvex::PlayerStateGearData Equip(quorvex::PlayerStateGearData gear) {
        gear = system->AddGearData(std::move(gear));
        system->Gear().UpdateEquippedGearId(quorvex::GearItemHelper::FromStringToEnumGearType(gear.gearType), gear.id);
        return gear;
    }
    void SetOwnedSmallSkills(int32_t count) {
        system->Chapters().Invoke(quorvex::PlayerStateSetCurrentEvolveUnlockedSkillRequest{count});
    }
    void FindSecret(int32_t secret) { system->Chapters().Invoke(quorvex::PlayerStateSetSecretsRequest{secret, true}); }

    std::shared_ptr<quorvex::CharacterStatsSystem> MakeCharacterStats(bool debugValuesAllowed = true) const {
        return std::make_shared<quorvex::CharacterStatsSystem>(tables.gearLevels, system, tables.gearAbilities,
                                                               tables.evolve, Chapters(), tables.playerStats,
                                                               tables.secrets, debugValuesAllowed);
    }
};

}  // namespace support

/*
 * Declares the owner of the live player profile, with the services it needs and the publishers its
 * parts use. One PlayerState record is shared: handler objects edit it through the record
 * interface and report with MarkDirty, while outside callers use the getters, setters and request
 * handlers. A dirty flag tracks the file and two revision numbers track the upload, so a record
 * already written can still be waiting to be uploaded. Construction loads the record and starts
 * the background loops; Dispose, called directly or by the destructor, stops them and writes the
 * last changes.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/ISellXStorage.h"
#include "Data/Gear/GearData.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Game/PlayerState/IAnalyticsStateSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/Localization.h"
#include "Messages/Game/Time.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Tutorial.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// Declared here and completed by headers that the .cpp includes. The unique_ptr members below need
// complete types when they are destroyed, so the destructor has to stay defined in the .cpp.
class PlayerStateChapterHandlers;
class PlayerStateGearHandlers;
class PlayerStateProfileHandlers;
class PlayerStateRateUsHandlers;
class PlayerStateResourceHandlers;
class PlayerStateStoreHandlers;
class PlayerStateTrialHandlers;

// Apart from the two data sources described as optional below, the pointers are used without a
// null check and have to be set.
struct PlayerStateSystemDependencies {
    // Has to write the save file under persistentDataFolder, because the upload reads back from
    // there what Store has written.
    std::shared_ptr<IStateStorage<PlayerState>> storage;
    // Gives a new profile its first language and is also handed to the profile handlers.
    std::shared_ptr<platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>>
        activeLanguageHandler;
    // Source of the local time behind creationTime and modifiedTime.
    std::shared_ptr<platform::IRequestHandler<GetTimeRequest, GetTimeResponse>> timeRequestHandler;
    // Asked only when a profile is created; a loaded profile keeps its stored id.
    std::shared_ptr<platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>> userIdGenerator;
    // Used on each MarkDirty, including those made during construction, so a message can go out
    // before the constructor has finished.
    std::shared_ptr<platform::IPublisher<PlayerStateChangedMessage>> stateChangePublisher;
    std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> appLifetimeSubscriber;
    // Gives the first energy-refill stamp of a new profile and is shared with the resource and
    // store handlers.
    std::shared_ptr<ITimeSystem> timeSystem;
    // May be absent; the playable range is then chapter 0 only.
    std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> chapterDataSource;
    // Where the saved profile is read back for the cloud upload.
    std::filesystem::path persistentDataFolder;
    // May be absent, or not loaded yet: every gear model then counts as known.
    std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearDataSource;
};

// What the operations on the record's parts announce; an absent one publishes to nobody.
struct PlayerStateSystemPublishers {
    std::shared_ptr<platform::IPublisher<TutorialStepCompleteMessage>> tutorialStepCompletePublisher;
    // Shared by the chapter and the gear handlers.
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
    std::shared_ptr<platform::IPublisher<ChapterScoreUpdatedMessage>> chapterScorePublisher;
};

// Owns the live profile. Changes are answered at once, written at the end of the frame they
// happened in (once however many there were) and uploaded at most once per 60 s.
class PlayerStateSystem final
    : public IPlayerStateSystem,
      public ISellXStorage,
      public IAnalyticsStateSystem,
      public IPlayerStateRecord,
      public platform::IDisposable,
      public platform::IRequestHandler<FetchPlayerStateRequest, FetchPlayerStateResponse>,
      public platform::IRequestHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>,
      public platform::IRequestHandler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse>,
      public platform::IRequestHandler<PlayerStateFlushRequest, PlayerStateFlushResponse>,
      public platform::IRequestHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse> {
public:
    static constexpr double BACKEND_FLUSH_INTERVAL_SECONDS = 60.0;

    // Constructing the system reads the storage and may create and write a profile, so it is not a
    // cheap step and needs working services from the start.
    explicit PlayerStateSystem(PlayerStateSystemDependencies dependencies, PlayerStateSystemPublishers publishers = {});
    ~PlayerStateSystem() override;
    // The handlers, the pause callback and both loops refer to this one object, so a copy would
    // hold a record that none of them serve. Deleting the copy operations also leaves the class
    // without implicit moves.
    PlayerStateSystem(const PlayerStateSystem&) = delete;
    PlayerStateSystem& operator=(const PlayerStateSystem&) = delete;

    // Returns by value: the caller gets a snapshot that later changes do not reach, at the cost of
    // copying the whole record.
    PlayerState State() const { return _state; }
    // Counts the MarkDirty calls since construction. While it differs from LastSyncedRevision, a
    // change is still waiting to be uploaded.
    uint32_t InternalRevision() const { return _internalRevision; }
    uint32_t LastSyncedRevision() const { return _lastSyncedRevision; }
    // Speaks of the local file only; false does not mean that the record has been uploaded.
    bool IsDirty() const { return _isDirty; }

    // Stays true for the life of the system, even after the new profile has been written.
    bool GetIsNewProfile() override { return _isNewProfile; }
    std::string GetUserId() override { return _state.userId; }
    int32_t GetMaxPlayableChapterIndex() override;
    void SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) override;
    // The function is kept and called on later upload attempts, so whatever it captures has to
    // live as long as the system.
    void SetRemoteFlushHold(std::function<bool()> isHeld) override { _remoteFlushHeld = std::move(isHeld); }
    void Dispose() override;
    platform::SystemLanguage GetActiveLanguage() override;
    void SetVolumeSettings(bool music, bool sfx) override;
    std::pair<bool, bool> GetVolumeSettings() override;
    void SetIsTutorialFeatureEnabled(bool value) override;
    bool GetIsTutorialFeatureEnabled() override;
    bool IsLiveChapter() override;
    void TryIncrementChapterAttempts() override;
    int32_t GetTotalChapterAttempts() override;
    int32_t GetCurrentChapterAttempts() override;
    int32_t GetLifetimeNetTries() override;
    void SetCurrentSelectedChapter(int32_t index) override;
    int32_t GetCurrentSelectedChapter() override;
    int32_t GetCurrentLiveChapter() override;
    void TryMoveToNextChapter(int32_t totalChapters) override;
    std::vector<PlayerStateGearData> GetGearData() override;
    PlayerStateGearData GetSpecificGear(const std::string& id) override;
    const PlayerStateGearData* GetEquippedGear(GearType slot) override;
    // Returns a reference into the live record, unlike State(), so the list can change under the
    // caller; copy it to keep it.
    const std::vector<int32_t>& GetFoundSecrets() override { return _state.secretsCompleted; }
    PlayerStateGearData AddGearData(PlayerStateGearData gearData) override;
    void RemoveBananaGunData(const std::string& gearAssetId) override;
    void UpdateGearLevel(const PlayerStateGearData& gearData) override;
    void ResetGearLevel(const PlayerStateGearData& gearData) override;
    int32_t GetPlayerLevel() override;
    void UpdatePlayerLevel(int32_t level, int32_t levelsCompleted) override;
    int32_t GetPlayerLevelProgress() override;
    void UpdatePlayerLevelProgress(int32_t progress) override;
    bool GetTermsAndPrivacyStatus() override;
    void SetTermsAndPrivacyAsAccepted() override;
    bool GetIntroCutsceneStatus() override;
    void SetIntroCutsceneAsSeen() override;
    bool GetIsLastChapterCompleted() override;
    void SetIsLastChapterCompleted(bool isCompleted) override;
    int64_t GetCurrentXp() override;
    std::string GetPlayerName() override;
    void SetPlayerName(const std::string& name) override;
    int32_t GetProfilePictureId() override;
    void SetProfilePictureId(int32_t id) override;
    int32_t GetProfileFrameId() override;
    void SetProfileFrameId(int32_t id) override;
    std::vector<int32_t> GetChapterHighscores() override;
    int32_t GetLastPlaceKnownLeaderboard() override;
    void SetLastPlaceKnownLeaderboard(int32_t rank) override;
    int32_t GetLastWeekRewardChecked() override;
    void SetLastWeekRewardChecked(int32_t week) override;
    void ResetCrateAdsWatched() override;
    void IncrementCrateAdsWatched(bool isGoldenCrate) override;
    int32_t GetCrateAdsWatched(bool isGoldenCrate) override;
    void SetLastCrateAdsResetTime(int64_t timestamp) override;
    int64_t GetLastCrateAdsResetTime() override;
    int32_t GetGoldenCrateOpenCount() override;
    void IncrementGoldenCrateOpenCount() override;
    bool HasPlayerChosenFileSave() override;
    void SetPlayerChosenFileSave(bool hasChosen) override;
    int32_t GetDailyCaseSpecialSlotChargesUsed() override;
    void SetDailyCaseSpecialSlotChargesUsed(int32_t charges) override;
    int64_t GetDailyCaseSpecialSlotTimerStart() override;
    void SetDailyCaseSpecialSlotTimerStart(int64_t timestamp) override;
    int64_t GetDailyCaseLastResetTime() override;
    void SetDailyCaseLastResetTime(int64_t timestamp) override;
    std::vector<std::string> GetDailyCaseRewards() override;
    void SetDailyCaseRewards(std::vector<std::string> rewards) override;
    std::vector<bool> GetDailyCaseOpenStates() override;
    void SetDailyCaseOpenStates(std::vector<bool> openStates) override;
    bool IsDailyCaseOpen(int32_t index) override;
    void SetDailyCaseOpen(int32_t index, bool isOpen) override;
    std::string GetDailyCaseReward(int32_t index) override;
    void SetDailyCaseReward(int32_t index, const std::string& reward) override;
    void ResetDailyCase() override;
    std::vector<bool> GetDailyCaseAcquiredStates() override;
    void SetDailyCaseAcquiredStates(std::vector<bool> acquiredStates) override;
    bool IsDailyCaseAcquired(int32_t index) override;
    void SetDailyCaseAcquired(int32_t index, bool isAcquired) override;
    void AddSavedDailyData(const SavedDailyCaseRewardData& savedDailyCaseRewardData) override;
    std::vector<SavedDailyCaseRewardData> GetSavedDailyData() override;
    std::vector<int32_t> GetDailyCaseShuffledIndices() override;
    void SetDailyCaseShuffledIndices(std::vector<int32_t> shuffledIndices) override;
    void SetTrialCompleted(int32_t trial, TrialDifficulty difficulty) override;
    bool IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) override;
    bool IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) override;
    void MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) override;
    bool IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) override;
    void ResetTrialRewards() override;
    bool GetFirstMatchTutorialCompleted() override;
    void SetFirstMatchTutorialCompleted(bool value) override;
    bool GetSecondMatchTutorialCompleted() override;
    void SetSecondMatchTutorialCompleted(bool value) override;
    bool GetThirdMatchTutorialCompleted() override;
    void SetThirdMatchTutorialCompleted(bool value) override;
    int32_t GetLastReportedChapterCounter() override;
    void SetLastReportedChapterCounter(int32_t count) override;

    // The request handlers of the record's parts; they live as long as the system.
    PlayerStateChapterHandlers& Chapters() { return *_chapters; }
    PlayerStateGearHandlers& Gear() { return *_gear; }
    PlayerStateProfileHandlers& Profile() { return *_profile; }
    PlayerStateRateUsHandlers& RateUs() { return *_rateUs; }
    PlayerStateResourceHandlers& Resources() { return *_resources; }
    PlayerStateStoreHandlers& Store() { return *_store; }
    PlayerStateTrialHandlers& Trials() { return *_trials; }

    void StoreSellX(const std::string& sellX) override;
    std::string FetchSellX() override { return _state.sellXState; }

    FetchPlayerStateResponse Invoke(const FetchPlayerStateRequest& request) override;
    PlayerStateGetStateResponse Invoke(const PlayerStateGetStateRequest& request) override;
    PlayerStateOverwriteResponse Invoke(const PlayerStateOverwriteRequest& request) override;
    PlayerStateFlushResponse Invoke(const PlayerStateFlushRequest& request) override;
    PlayerStateGetPlayerIdResponse Invoke(const PlayerStateGetPlayerIdRequest& request) override;

    // The record for the request handlers of its parts, which mark it changed after editing.
    PlayerState& MutableState() override { return _state; }
    // Besides answering, this logs an unknown id the first time it is asked about.
    bool IsUnknownGear(const std::string& gearAssetId) override;
    // Call this after the edit is complete, since subscribers may read the record as soon as the
    // change is announced.
    void MarkDirty() override;
    // Marks the record when it moves either index.
    void ClampChapterIndexesToPlayableRange() override;
    // A stored profile (this device's or a downloaded one) is outside data: each amount or count
    // out of its range falls back alone (a negative one to 0, one past MaxStoredAmount to it, a
    // negative player level or one past MaxPlayerLevel to 1). Returns a line naming each.
    static std::vector<std::string> CheckStoredValues(PlayerState& state);
    // Leaves wide room below the int64_t limit of about 9.2e18: more than 9'000 amounts of this
    // size can be added together before the sum overflows.
    static constexpr int64_t MaxStoredAmount = 1'000'000'000'000'000;
    // Well below the int32_t limit of 2'147'483'647, so an accepted level can still be raised
    // without overflowing.
    static constexpr int32_t MaxPlayerLevel = 1'000'000;
    // The time service's local wall-clock time, which the profile's own time stamps use.
    platform::DateTime LocalNow() override;

private:
    PlayerState CreateInitialState();
    int64_t LocalNowMilliseconds();
    // Writes when changed; a failed write is reported and keeps the record marked for the next try.
    void FlushProfile();
    std::string GetConnectedSocialId() const;
    // The token is passed by value to the coroutines because they keep their parameters across
    // suspensions, where a reference could outlive its object.
    platform::Task<> FlushToBackend(platform::CancellationToken token);
    platform::Task<> AutoFlushOnFrameEnd(platform::CancellationToken token);
    platform::Task<> AutoFlushToBackend(platform::CancellationToken token);

    PlayerStateSystemDependencies _deps;
    // Ids that IsUnknownGear has already reported; it lasts as long as the system, so replacing
    // the profile does not repeat the messages.
    std::set<std::string> _toldUnknownGear;
    // The handlers are declared before _state and are therefore destroyed after it, so a handler's
    // destructor must not reach for the record.
    std::unique_ptr<PlayerStateChapterHandlers> _chapters;
    std::unique_ptr<PlayerStateGearHandlers> _gear;
    std::unique_ptr<PlayerStateProfileHandlers> _profile;
    std::unique_ptr<PlayerStateRateUsHandlers> _rateUs;
    std::unique_ptr<PlayerStateResourceHandlers> _resources;
    std::unique_ptr<PlayerStateStoreHandlers> _store;
    std::unique_ptr<PlayerStateTrialHandlers> _trials;
    PlayerState _state;
    // Set by MarkDirty and cleared when Store has returned.
    bool _isDirty = false;
    uint32_t _internalRevision = 0;
    // The revision of the last upload that succeeded with an up-to-date file. It starts equal to
    // _internalRevision, so a loaded profile that does not change is not sent.
    uint32_t _lastSyncedRevision = 0;
    bool _isNewProfile = false;
    bool _disposed = false;
    // Empty until SetRemoteFlushEndpoint is called, and no upload takes place while it is empty.
    RemoteFlushMethod _remoteFlushMethod;
    std::function<bool()> _remoteFlushHeld;
    // Limits the message about a held upload to one per system; it is not reset when the hold is
    // lifted.
    bool _toldHeld = false;
    // Its token is what both loops wait with, so a single Cancel in Dispose ends the two of them.
    platform::CancellationTokenSource _disposeCancellation;
    // Declared last and so destroyed first, ahead of the state and the other members that its
    // callback uses.
    platform::Subscription _appStateChangeSubscription;
};

}  // namespace quorvex

/*
 * Gives the rest of the game one interface to the profile, from settings, chapters and gear to
 * daily cases, trials and tutorials. Most reads return copies, so altering a returned value does
 * not alter the profile; a change goes back through the matching setter. GetEquippedGear and
 * GetFoundSecrets instead expose data in place. None of the getters is const, so even a caller
 * that only reads needs a non-const reference or pointer. Saved bytes leave through the endpoint
 * given to SetRemoteFlushEndpoint, and the optional hold is dropped by the default body unless an
 * implementation overrides it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/SystemLanguage.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearType.h"
#include "Data/Level/TrialDifficulty.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/PlayerRecords/SavedDailyCaseRewardData.h"

namespace quorvex {

// Uploads the saved profile bytes under a social identity; answers whether the upload took.
using RemoteFlushMethod =
    std::function<platform::Task<bool>(std::string socialId, std::vector<uint8_t> bytes, platform::CancellationToken)>;

// The owner of the live profile: every change goes through it and is saved at the frame's end.
class IPlayerStateSystem {
public:
    virtual ~IPlayerStateSystem() = default;

    virtual bool GetIsNewProfile() = 0;
    virtual platform::SystemLanguage GetActiveLanguage() = 0;
    // Both switches are set together. To change one, read GetVolumeSettings first and pass the
    // other value back unchanged.
    virtual void SetVolumeSettings(bool music, bool sfx) = 0;
    // (music, sound effects)
    virtual std::pair<bool, bool> GetVolumeSettings() = 0;
    virtual std::string GetUserId() = 0;
    virtual void SetIsTutorialFeatureEnabled(bool value) = 0;
    virtual bool GetIsTutorialFeatureEnabled() = 0;

    virtual bool IsLiveChapter() = 0;
    // Returns nothing, so whether an attempt was counted has to be read back through the attempt
    // getters.
    virtual void TryIncrementChapterAttempts() = 0;
    virtual int32_t GetTotalChapterAttempts() = 0;
    virtual int32_t GetCurrentChapterAttempts() = 0;
    virtual int32_t GetLifetimeNetTries() = 0;
    virtual void SetCurrentSelectedChapter(int32_t index) = 0;
    virtual int32_t GetCurrentSelectedChapter() = 0;
    virtual int32_t GetCurrentLiveChapter() = 0;
    // The caller supplies the number of chapters on each call. As no result comes back, a caller
    // learns the outcome from the chapter getters.
    virtual void TryMoveToNextChapter(int32_t totalChapters) = 0;
    virtual int32_t GetMaxPlayableChapterIndex() = 0;

    // The whole list is copied on each call, which makes it a poor fit for code that runs every
    // frame; GetEquippedGear avoids that cost.
    virtual std::vector<PlayerStateGearData> GetGearData() = 0;
    // Answers by value, so a missing id cannot show up as a null as it can with a pointer.
    virtual PlayerStateGearData GetSpecificGear(const std::string& id) = 0;
    // Read in place for the answers a level asks for every frame; valid until the profile changes.
    // The known record worn in the slot: none for an empty slot or gear out of sight, a default
    // record for an id the profile does not own.
    virtual const PlayerStateGearData* GetEquippedGear(GearType slot) = 0;
    // This is a reference, not a copy: code that needs the list after a profile change must copy
    // it first.
    virtual const std::vector<int32_t>& GetFoundSecrets() = 0;
    // The record is taken by value, so whatever is done to it on the way in shows in the returned
    // record and not in the caller's own.
    virtual PlayerStateGearData AddGearData(PlayerStateGearData gearData) = 0;
    virtual void RemoveBananaGunData(const std::string& gearAssetId) = 0;
    virtual void UpdateGearLevel(const PlayerStateGearData& gearData) = 0;
    virtual void ResetGearLevel(const PlayerStateGearData& gearData) = 0;

    virtual int32_t GetPlayerLevel() = 0;
    // Both arguments are int32_t, so the compiler will not notice if level and levelsCompleted are
    // swapped.
    virtual void UpdatePlayerLevel(int32_t level, int32_t levelsCompleted) = 0;
    virtual int32_t GetPlayerLevelProgress() = 0;
    virtual void UpdatePlayerLevelProgress(int32_t progress) = 0;
    virtual bool GetTermsAndPrivacyStatus() = 0;
    // Takes no value, unlike the tutorial setters, so this interface offers no way to withdraw the
    // acceptance. SetIntroCutsceneAsSeen is one-way in the same manner.
    virtual void SetTermsAndPrivacyAsAccepted() = 0;
    virtual bool GetIntroCutsceneStatus() = 0;
    virtual void SetIntroCutsceneAsSeen() = 0;
    virtual bool GetIsLastChapterCompleted() = 0;
    virtual void SetIsLastChapterCompleted(bool isCompleted) = 0;
    virtual int64_t GetCurrentXp() = 0;
    virtual std::string GetPlayerName() = 0;
    virtual void SetPlayerName(const std::string& name) = 0;
    virtual int32_t GetProfilePictureId() = 0;
    virtual void SetProfilePictureId(int32_t id) = 0;
    virtual int32_t GetProfileFrameId() = 0;
    virtual void SetProfileFrameId(int32_t id) = 0;
    virtual std::vector<int32_t> GetChapterHighscores() = 0;
    virtual int32_t GetLastPlaceKnownLeaderboard() = 0;
    virtual void SetLastPlaceKnownLeaderboard(int32_t rank) = 0;
    virtual int32_t GetLastWeekRewardChecked() = 0;
    virtual void SetLastWeekRewardChecked(int32_t week) = 0;

    // In PlayerStateStoreHandlers the method of this name clears the silver and golden counters
    // but not the reset time, which needs its own SetLastCrateAdsResetTime call.
    virtual void ResetCrateAdsWatched() = 0;
    virtual void IncrementCrateAdsWatched(bool isGoldenCrate) = 0;
    virtual int32_t GetCrateAdsWatched(bool isGoldenCrate) = 0;
    virtual void SetLastCrateAdsResetTime(int64_t timestamp) = 0;
    virtual int64_t GetLastCrateAdsResetTime() = 0;
    virtual int32_t GetGoldenCrateOpenCount() = 0;
    virtual void IncrementGoldenCrateOpenCount() = 0;
    virtual bool HasPlayerChosenFileSave() = 0;
    virtual void SetPlayerChosenFileSave(bool hasChosen) = 0;
    virtual int32_t GetDailyCaseSpecialSlotChargesUsed() = 0;
    virtual void SetDailyCaseSpecialSlotChargesUsed(int32_t charges) = 0;
    virtual int64_t GetDailyCaseSpecialSlotTimerStart() = 0;
    virtual void SetDailyCaseSpecialSlotTimerStart(int64_t timestamp) = 0;
    virtual int64_t GetDailyCaseLastResetTime() = 0;
    virtual void SetDailyCaseLastResetTime(int64_t timestamp) = 0;
    virtual std::vector<std::string> GetDailyCaseRewards() = 0;
    virtual void SetDailyCaseRewards(std::vector<std::string> rewards) = 0;
    virtual std::vector<bool> GetDailyCaseOpenStates() = 0;
    virtual void SetDailyCaseOpenStates(std::vector<bool> openStates) = 0;
    // PlayerStateStoreHandlers answers false for an index outside the stored flags, so a short
    // list needs no padding by the caller.
    virtual bool IsDailyCaseOpen(int32_t index) = 0;
    virtual void SetDailyCaseOpen(int32_t index, bool isOpen) = 0;
    virtual std::string GetDailyCaseReward(int32_t index) = 0;
    virtual void SetDailyCaseReward(int32_t index, const std::string& reward) = 0;
    // PlayerStateStoreHandlers keeps the rewards and shuffled order here, so a new selection has
    // to be stored separately through SetDailyCaseRewards and SetDailyCaseShuffledIndices.
    virtual void ResetDailyCase() = 0;
    virtual std::vector<bool> GetDailyCaseAcquiredStates() = 0;
    virtual void SetDailyCaseAcquiredStates(std::vector<bool> acquiredStates) = 0;
    virtual bool IsDailyCaseAcquired(int32_t index) = 0;
    virtual void SetDailyCaseAcquired(int32_t index, bool isAcquired) = 0;
    virtual void AddSavedDailyData(const SavedDailyCaseRewardData& savedDailyCaseRewardData) = 0;
    virtual std::vector<SavedDailyCaseRewardData> GetSavedDailyData() = 0;
    virtual std::vector<int32_t> GetDailyCaseShuffledIndices() = 0;
    virtual void SetDailyCaseShuffledIndices(std::vector<int32_t> shuffledIndices) = 0;

    // The method receives the id and bytes by value, so an asynchronous upload can hold them while
    // the live profile goes on changing.
    virtual void SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) = 0;
    // While it answers true the upload waits; the record stays unsynced and is tried at the next tick.
    virtual void SetRemoteFlushHold(std::function<bool()> isHeld) { static_cast<void>(isHeld); }

    // Trial and difficulty together name one entry; completing one difficulty says nothing about
    // the others of that trial.
    virtual void SetTrialCompleted(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual bool IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual bool IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual void MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) = 0;
    virtual bool IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) = 0;
    // PlayerStateTrialHandlers clears completion along with the claims, so trials have to be
    // completed again before a reward is available.
    virtual void ResetTrialRewards() = 0;
    virtual bool GetFirstMatchTutorialCompleted() = 0;
    // Each match tutorial has its own flag, and passing false clears it again.
    virtual void SetFirstMatchTutorialCompleted(bool value) = 0;
    virtual bool GetSecondMatchTutorialCompleted() = 0;
    virtual void SetSecondMatchTutorialCompleted(bool value) = 0;
    virtual bool GetThirdMatchTutorialCompleted() = 0;
    virtual void SetThirdMatchTutorialCompleted(bool value) = 0;

    // Teardown is an explicit call: the defaulted destructor of this interface does not make it.
    virtual void Dispose() = 0;
};

}  // namespace quorvex

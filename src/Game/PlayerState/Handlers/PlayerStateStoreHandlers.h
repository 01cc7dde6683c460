#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/PlayerRecords/SavedDailyCaseRewardData.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Game/TimeSystem/ITimeSystem.h"

namespace quorvex {

// The store's crate counters and the daily shop's cases. The store decides when they reset; this
// only keeps them.
class PlayerStateStoreHandlers final {
public:
    static constexpr int32_t GOLDEN_CRATE_OPEN_COUNT_WRAP = 11;
    static constexpr size_t MIN_DAILY_CASE_FLAGS = 6;

    PlayerStateStoreHandlers(IPlayerStateRecord& system, std::shared_ptr<ITimeSystem> timeSystem)
        : _system(system), _timeSystem(std::move(timeSystem)) {}

    int32_t GetCrateAdsWatched(bool isGoldenCrate) const;
    void IncrementCrateAdsWatched(bool isGoldenCrate);
    void ResetCrateAdsWatched();
    int64_t GetLastCrateAdsResetTime() const { return State().lastCrateAdsResetTime; }
    void SetLastCrateAdsResetTime(int64_t timestamp);
    int32_t GetGoldenCrateOpenCount() const { return State().goldenCrateOpenCount; }
    // Runs 0 to 10; the increment from 10 gives 0.
    void IncrementGoldenCrateOpenCount();

    int32_t GetDailyCaseSpecialSlotChargesUsed() const { return State().dailyCaseSpecialSlotChargesUsed; }
    void SetDailyCaseSpecialSlotChargesUsed(int32_t charges);
    int64_t GetDailyCaseSpecialSlotTimerStart() const { return State().dailyCaseSpecialSlotTimerStart; }
    void SetDailyCaseSpecialSlotTimerStart(int64_t timestamp);
    int64_t GetDailyCaseLastResetTime() const { return State().dailyCasesLastResetTime; }
    void SetDailyCaseLastResetTime(int64_t timestamp);

    std::vector<std::string> GetDailyCaseRewards() const { return State().dailyCaseRewards; }
    void SetDailyCaseRewards(std::vector<std::string> rewards);
    // The empty text outside the array.
    std::string GetDailyCaseReward(int32_t index) const;
    // A negative index is ignored; a short array grows to index + 1.
    void SetDailyCaseReward(int32_t index, const std::string& reward);

    std::vector<bool> GetDailyCaseOpenStates() const { return State().dailyCaseOpenStates; }
    void SetDailyCaseOpenStates(std::vector<bool> openStates);
    bool IsDailyCaseOpen(int32_t index) const;
    // A negative index is ignored; a short array grows to at least six flags.
    void SetDailyCaseOpen(int32_t index, bool isOpen);

    std::vector<bool> GetDailyCaseAcquiredStates() const { return State().dailyCasesAquired; }
    void SetDailyCaseAcquiredStates(std::vector<bool> acquiredStates);
    bool IsDailyCaseAcquired(int32_t index) const;
    void SetDailyCaseAcquired(int32_t index, bool isAcquired);
    void ResetDailyCaseAcquiredStates();

    // A new period: charges, timer, flags and kept rewards cleared; the rewards and order stay.
    void ResetDailyCase();
    void AddSavedDailyData(const SavedDailyCaseRewardData& savedDailyCaseRewardData);
    std::vector<SavedDailyCaseRewardData> GetSavedDailyData() const { return State().savedDailyCaseRewards; }
    std::vector<int32_t> GetDailyCaseShuffledIndices() const { return State().dailyCaseShuffledIndices; }
    void SetDailyCaseShuffledIndices(std::vector<int32_t> shuffledIndices);

private:
    PlayerState& State() { return _system.MutableState(); }
    const PlayerState& State() const { return _system.MutableState(); }

    IPlayerStateRecord& _system;
    std::shared_ptr<ITimeSystem> _timeSystem;
};

}  // namespace quorvex

/*
 * Keeps the crate ad counters, the golden crate count and the daily case data inside the shared
 * player record, which the methods reach through State(). A change is written straight into that
 * record and then announced with _system.MarkDirty(), so a new setter needs the same call after
 * its write. The open and acquired flags share ReadFlag and WriteFlag, which hold the bounds and
 * growth rules in one place. Only ResetDailyCase reads the clock; the other time stamps come from
 * the caller.
 */
#include "Game/PlayerState/Handlers/PlayerStateStoreHandlers.h"

#include <algorithm>
#include <limits>

#include "Utils/DateTimeExtension.h"

namespace quorvex {

namespace {

// An index below zero or past the end reads false, so an array that was never filled counts as no
// case open or acquired.
bool ReadFlag(const std::vector<bool>& flags, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

// The index must not be negative, which is why the callers return first: -1 would cast to the
// largest size_t, slot + 1 would wrap to 0, and the growth step would be skipped before the write.
void WriteFlag(std::vector<bool>& flags, int32_t index, bool value) {
    const auto slot = static_cast<size_t>(index);
    // Index 2 on an empty array gives max(3, 6) = 6 flags, index 7 gives 8. Added flags start
    // false and the existing ones keep their values.
    if (flags.size() < slot + 1) flags.resize(std::max(slot + 1, PlayerStateStoreHandlers::MIN_DAILY_CASE_FLAGS), false);
    flags[slot] = value;
}

}  // namespace

int32_t PlayerStateStoreHandlers::GetCrateAdsWatched(bool isGoldenCrate) const {
    return isGoldenCrate ? State().goldenCrateAdsWatched : State().silverCrateAdsWatched;
}

void PlayerStateStoreHandlers::IncrementCrateAdsWatched(bool isGoldenCrate) {
    auto& counter = isGoldenCrate ? State().goldenCrateAdsWatched : State().silverCrateAdsWatched;
    // A stored counter at the top of its range stays there instead of overflowing.
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
    _system.MarkDirty();
}

// Clears both counters together but leaves lastCrateAdsResetTime alone; the caller stamps that
// through SetLastCrateAdsResetTime.
void PlayerStateStoreHandlers::ResetCrateAdsWatched() {
    State().silverCrateAdsWatched = 0;
    State().goldenCrateAdsWatched = 0;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetLastCrateAdsResetTime(int64_t timestamp) {
    State().lastCrateAdsResetTime = timestamp;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::IncrementGoldenCrateOpenCount() {
    auto& count = State().goldenCrateOpenCount;
    // The test is >= rather than ==, so a stored count that is already above 10 also returns to 0
    // instead of climbing on.
    count = count >= GOLDEN_CRATE_OPEN_COUNT_WRAP - 1 ? 0 : count + 1;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseSpecialSlotChargesUsed(int32_t charges) {
    State().dailyCaseSpecialSlotChargesUsed = charges;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseSpecialSlotTimerStart(int64_t timestamp) {
    State().dailyCaseSpecialSlotTimerStart = timestamp;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseLastResetTime(int64_t timestamp) {
    State().dailyCasesLastResetTime = timestamp;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseRewards(std::vector<std::string> rewards) {
    State().dailyCaseRewards = std::move(rewards);
    _system.MarkDirty();
}

std::string PlayerStateStoreHandlers::GetDailyCaseReward(int32_t index) const {
    const auto& rewards = State().dailyCaseRewards;
    // The empty text can also come from inside the array, for a slot that SetDailyCaseReward added
    // while growing it.
    if (index < 0 || static_cast<size_t>(index) >= rewards.size()) return {};
    return rewards[static_cast<size_t>(index)];
}

void PlayerStateStoreHandlers::SetDailyCaseReward(int32_t index, const std::string& reward) {
    if (index < 0) return;
    auto& rewards = State().dailyCaseRewards;
    const auto slot = static_cast<size_t>(index);
    // Index 4 on two rewards gives five entries, with 2 and 3 left empty. Unlike the flags,
    // rewards have no minimum length.
    if (rewards.size() < slot + 1) rewards.resize(slot + 1);
    rewards[slot] = reward;
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseOpenStates(std::vector<bool> openStates) {
    State().dailyCaseOpenStates = std::move(openStates);
    _system.MarkDirty();
}

bool PlayerStateStoreHandlers::IsDailyCaseOpen(int32_t index) const { return ReadFlag(State().dailyCaseOpenStates, index); }

void PlayerStateStoreHandlers::SetDailyCaseOpen(int32_t index, bool isOpen) {
    if (index < 0) return;
    WriteFlag(State().dailyCaseOpenStates, index, isOpen);
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseAcquiredStates(std::vector<bool> acquiredStates) {
    State().dailyCasesAquired = std::move(acquiredStates);
    _system.MarkDirty();
}

bool PlayerStateStoreHandlers::IsDailyCaseAcquired(int32_t index) const { return ReadFlag(State().dailyCasesAquired, index); }

void PlayerStateStoreHandlers::SetDailyCaseAcquired(int32_t index, bool isAcquired) {
    if (index < 0) return;
    WriteFlag(State().dailyCasesAquired, index, isAcquired);
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::ResetDailyCaseAcquiredStates() {
    auto& acquired = State().dailyCasesAquired;
    // Filling instead of clearing keeps the array at its present length.
    std::fill(acquired.begin(), acquired.end(), false);
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::ResetDailyCase() {
    auto& state = State();
    state.dailyCaseSpecialSlotChargesUsed = 0;
    state.dailyCaseSpecialSlotTimerStart = 0;
    // The period starts at the time system's present moment, stored as milliseconds from the
    // epoch.
    state.dailyCasesLastResetTime = DateTimeExtension::AsMillisecondsFromEpoch(_timeSystem->GetUtTimeNow());
    std::fill(state.dailyCaseOpenStates.begin(), state.dailyCaseOpenStates.end(), false);
    ResetDailyCaseAcquiredStates();
    state.savedDailyCaseRewards.clear();
    // The acquired reset has already marked the record, but the saved rewards are cleared after
    // it; this call follows the last change.
    _system.MarkDirty();
}

// Entries are appended without a check for duplicates and pile up until ResetDailyCase clears
// them.
void PlayerStateStoreHandlers::AddSavedDailyData(const SavedDailyCaseRewardData& savedDailyCaseRewardData) {
    State().savedDailyCaseRewards.push_back(savedDailyCaseRewardData);
    _system.MarkDirty();
}

void PlayerStateStoreHandlers::SetDailyCaseShuffledIndices(std::vector<int32_t> shuffledIndices) {
    State().dailyCaseShuffledIndices = std::move(shuffledIndices);
    _system.MarkDirty();
}

}  // namespace quorvex

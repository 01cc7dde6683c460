/*
 * Stores trial progress as packed bits, introduced enemies as two arrays paired by index, and
 * patrol times as plain fields, all in the shared player record. Trial calls turn a trial and
 * difficulty into one bit number with BitOf, then read or set it through ReadBit and WriteBit. The
 * enemy messages forward to the direct methods, while the patrol messages work on the record
 * themselves. Changes are followed by MarkDirty, and some methods return before it when there is
 * nothing new to store.
 */
#include "Game/PlayerState/Handlers/PlayerStateTrialHandlers.h"

#include <algorithm>

namespace quorvex {

namespace {

// Number of bits set aside for each trial. Changing it moves the bit of every trial after the
// first, so stored arrays would be read wrongly.
constexpr int64_t DIFFICULTIES = 3;

// Trial 5 with difficulty value 2 gives 5 * 3 + 2 = 17, which is bit 1 of byte 2. Difficulty
// values must stay within 0 to 2 or they reach into a neighbouring trial's bits. Widening the
// trial first keeps the product from overflowing 32 bits.
int64_t BitOf(int32_t trial, TrialDifficulty difficulty) {
    return int64_t{trial} * DIFFICULTIES + static_cast<int64_t>(difficulty);
}

bool ReadBit(const std::vector<uint8_t>& bits, int64_t bit) {
    // The sign is tested separately because -1 / 8 truncates to 0 and would pass the size test,
    // leaving a negative shift below.
    if (bit < 0 || static_cast<uint64_t>(bit / 8) >= bits.size()) return false;
    return (bits[static_cast<size_t>(bit / 8)] >> (bit % 8)) & 1;
}

// Can only set a bit; clearing happens for the whole array in ResetTrialRewards. A negative bit is
// ignored.
void WriteBit(std::vector<uint8_t>& bits, int64_t bit) {
    if (bit < 0) return;
    const auto byte = static_cast<size_t>(bit / 8);
    if (bits.size() <= byte) bits.resize(byte + 1, 0);
    bits[byte] = static_cast<uint8_t>(bits[byte] | (1u << (bit % 8)));
}

// Element value 3 gives mask 8. The 64-bit one allows element values from 0 to 63; a shift of 64
// or more is undefined.
uint64_t ElementBit(ElementType elementType) { return uint64_t{1} << static_cast<uint32_t>(elementType); }

}  // namespace

bool PlayerStateTrialHandlers::IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) const {
    return ReadBit(_system.MutableState().trialsCompletionStatus, BitOf(trial, difficulty));
}

void PlayerStateTrialHandlers::SetTrialCompleted(int32_t trial, TrialDifficulty difficulty) {
    WriteBit(_system.MutableState().trialsCompletionStatus, BitOf(trial, difficulty));
    _system.MarkDirty();
}

bool PlayerStateTrialHandlers::IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) const {
    return ReadBit(_system.MutableState().trialRewardsClaimed, BitOf(trial, difficulty));
}

bool PlayerStateTrialHandlers::IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) const {
    return IsTrialCompleted(trial, difficulty) && !IsTrialRewardClaimed(trial, difficulty);
}

// A repeated claim returns before the record is marked. Completion is not tested here, so a caller
// that cares asks IsTrialRewardAvailable first.
void PlayerStateTrialHandlers::MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) {
    if (IsTrialRewardClaimed(trial, difficulty)) return;
    WriteBit(_system.MutableState().trialRewardsClaimed, BitOf(trial, difficulty));
    _system.MarkDirty();
}

// Assigning replaces contents and length alike, so an array that had grown past TRIAL_BYTES comes
// back to that size with its bits at zero.
void PlayerStateTrialHandlers::ResetTrialRewards() {
    auto& state = _system.MutableState();
    state.trialsCompletionStatus.assign(TRIAL_BYTES, 0);
    state.trialRewardsClaimed.assign(TRIAL_BYTES, 0);
    _system.MarkDirty();
}

// True only when this id was introduced with this very element; the same enemy with another
// element still counts as new.
bool PlayerStateTrialHandlers::HasIntroducedEnemy(const std::string& enemyId, ElementType elementType) const {
    if (enemyId.empty()) return false;
    const auto& state = _system.MutableState();
    const auto found = std::find(state.introducedEnemyIds.begin(), state.introducedEnemyIds.end(), enemyId);
    if (found == state.introducedEnemyIds.end()) return false;
    const auto index = static_cast<size_t>(found - state.introducedEnemyIds.begin());
    // The mask sits at the same index as the id. An id without a mask entry reads as not
    // introduced.
    return index < state.introducedEnemyElementsMask.size() &&
           (state.introducedEnemyElementsMask[index] & ElementBit(elementType)) != 0;
}

void PlayerStateTrialHandlers::MarkEnemyIntroduced(const std::string& enemyId, ElementType elementType) {
    if (enemyId.empty()) return;
    auto& state = _system.MutableState();
    const auto found = std::find(state.introducedEnemyIds.begin(), state.introducedEnemyIds.end(), enemyId);
    if (found != state.introducedEnemyIds.end()) {
        auto& mask = state.introducedEnemyElementsMask[static_cast<size_t>(found - state.introducedEnemyIds.begin())];
        // This element is already recorded, so nothing changes and the record is not marked.
        if (mask & ElementBit(elementType)) return;
        mask |= ElementBit(elementType);
    } else {
        // Id and mask are appended together because the two arrays are matched by position.
        state.introducedEnemyIds.push_back(enemyId);
        state.introducedEnemyElementsMask.push_back(ElementBit(elementType));
    }
    _system.MarkDirty();
}

std::vector<std::string> PlayerStateTrialHandlers::GetAllIntroducedEnemyIds() const {
    const auto& state = _system.MutableState();
    std::vector<std::string> ids;
    // Stops at the shorter array, so each id looked at has a mask; ids whose mask is 0 are left
    // out of the answer.
    const auto count = std::min(state.introducedEnemyIds.size(), state.introducedEnemyElementsMask.size());
    for (size_t i = 0; i < count; ++i)
        if (state.introducedEnemyElementsMask[i] != 0) ids.push_back(state.introducedEnemyIds[i]);
    return ids;
}

PlayerStateHasIntroducedEnemyResponse PlayerStateTrialHandlers::Invoke(const PlayerStateHasIntroducedEnemyRequest& request) {
    return {HasIntroducedEnemy(request.enemyId, request.ElementType)};
}

PlayerStateIntroduceIntroEnemyResponse PlayerStateTrialHandlers::Invoke(
    const PlayerStateIntroduceIntroEnemyRequest& request) {
    MarkEnemyIntroduced(request.enemyId, request.ElementType);
    return {};
}

PlayerStateGetAllIntroducedEnemiesResponse PlayerStateTrialHandlers::Invoke(
    const PlayerStateGetAllIntroducedEnemiesRequest&) {
    return {GetAllIntroducedEnemyIds()};
}

PlayerStateGetPatrolTimesResponse PlayerStateTrialHandlers::Invoke(const PlayerStateGetPatrolTimesRequest&) {
    const auto& state = _system.MutableState();
    // The fields are filled by position, activation first and claim second; swapping them would
    // still compile if both have the same type.
    return {state.timeSincePatrolWasActivated, state.timeSincePatrolRewardsClaimed};
}

PlayerStateSetPatrolTimesResponse PlayerStateTrialHandlers::Invoke(const PlayerStateSetPatrolTimesRequest& request) {
    auto& state = _system.MutableState();
    state.timeSincePatrolWasActivated = request.timeSincePatrolWasActivated;
    state.timeSincePatrolRewardsClaimed = request.timeSincePatrolRewardsClaimed;
    _system.MarkDirty();
    return {};
}

// Only the claim time goes to 0; the activation time stays as it was.
PlayerStateResetPatrolRewardsResponse PlayerStateTrialHandlers::Invoke(const PlayerStateResetPatrolRewardsRequest&) {
    _system.MutableState().timeSincePatrolRewardsClaimed = 0;
    _system.MarkDirty();
    return {};
}

// The counterpart of the reset above: the activation time goes to 0 and the claim time is kept.
PlayerStateResetPatrolTimerResponse PlayerStateTrialHandlers::Invoke(const PlayerStateResetPatrolTimerRequest&) {
    _system.MutableState().timeSincePatrolWasActivated = 0;
    _system.MarkDirty();
    return {};
}

}  // namespace quorvex

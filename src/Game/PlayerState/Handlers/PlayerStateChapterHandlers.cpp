/*
 * Answers requests about chapter progress, attempts, high scores, level, evolve skills, revives
 * and secrets by reading and editing the one profile record owned by the system behind _system.
 * Setters edit the record in place and then call MarkDirty, which is how a change gets noticed for
 * saving. Chapter indexes are stored zero-based and turned into map and chapter numbers only when
 * answering. The live index is the player's furthest progress, while the selected index may differ
 * from it, and several methods branch on whether the two are equal. Moving on and levelling up
 * also publish quest events, and setting a score publishes a score message.
 */
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"

#include <algorithm>
#include <string>

namespace quorvex {

namespace {

constexpr int32_t CHAPTERS_PER_MAP = 3;

// Splits a zero-based chapter index into one-based map and chapter numbers plus a "map-chapter"
// label. Index 0 gives 1, 1 and "1-1"; index 7 gives 7 / 3 + 1 = 3, 7 % 3 + 1 = 2 and "3-2".
// Response must accept these three values in this order.
template <typename Response>
Response MapAndChapter(int32_t index) {
    const int32_t map = index / CHAPTERS_PER_MAP + 1;
    const int32_t chapter = index % CHAPTERS_PER_MAP + 1;
    return {map, chapter, std::to_string(map) + "-" + std::to_string(chapter)};
}

}  // namespace

// Compares the two stored indexes as they are, without clamping them first.
bool PlayerStateChapterHandlers::IsLiveChapter() const {
    return State().currentLiveChapter == State().currentSelectedChapter;
}

// Takes the index unchecked; GetCurrentSelectedChapter clamps it to the playable range when it is
// read.
void PlayerStateChapterHandlers::SetCurrentSelectedChapter(int32_t index) {
    State().currentSelectedChapter = index;
    _system.MarkDirty();
}

// TryMoveToNextChapter can also set this flag, but within this class only this method can clear it
// again.
void PlayerStateChapterHandlers::SetIsLastChapterCompleted(bool isCompleted) {
    State().isLastChapterCompleted = isCompleted;
    _system.MarkDirty();
}

void PlayerStateChapterHandlers::UpdatePlayerLevelProgress(int32_t progress) {
    State().playerLevelProgress = progress;
    _system.MarkDirty();
}

void PlayerStateChapterHandlers::SetLastReportedChapterCounter(int32_t count) {
    State().lastReportedChapterCounter = count;
    _system.MarkDirty();
}

// The record is marked even when the index matches none of the three flags.
void PlayerStateChapterHandlers::SetChapterRewardAsClaimed(int32_t rewardIndex) {
    auto& state = State();
    if (rewardIndex == 1) state.wasChapterMapFirstRewardClaimed = true;
    if (rewardIndex == 2) state.wasChapterMapSecondRewardClaimed = true;
    if (rewardIndex == 3) state.wasChapterMapThirdRewardClaimed = true;
    _system.MarkDirty();
}

bool PlayerStateChapterHandlers::WasChapterRewardClaimed(int32_t rewardIndex) const {
    const auto& state = State();
    if (rewardIndex == 1) return state.wasChapterMapFirstRewardClaimed;
    if (rewardIndex == 2) return state.wasChapterMapSecondRewardClaimed;
    if (rewardIndex == 3) return state.wasChapterMapThirdRewardClaimed;
    return false;
}

// TryMoveToNextChapter leaves these flags alone, so clearing them takes a separate call.
void PlayerStateChapterHandlers::ResetChapterRewards() {
    auto& state = State();
    state.wasChapterMapFirstRewardClaimed = false;
    state.wasChapterMapSecondRewardClaimed = false;
    state.wasChapterMapThirdRewardClaimed = false;
    _system.MarkDirty();
}

// A try at the live chapter raises both the per-chapter and the total counter; a try at another
// chapter raises lifetimeNetTries instead. No single call touches all three.
void PlayerStateChapterHandlers::TryIncrementChapterAttempts() {
    auto& state = State();
    if (IsLiveChapter()) {
        ++state.currentChapterAttempts;
        ++state.totalChaptersAttempts;
    } else {
        ++state.lifetimeNetTries;
    }
    _system.MarkDirty();
}

// Moves the selected chapter on by one, and the live chapter with it when the player was on the
// live one. With a maximum of 9, live 4 and selected 4 both become 5 and ChapterCleared is
// published; live 4 and selected 2 become 4 and 3 with no event. The attempt counter restarts at 0
// even when neither index can move.
void PlayerStateChapterHandlers::TryMoveToNextChapter(int32_t) {
    auto& state = State();
    state.currentChapterAttempts = 0;
    const auto max = _system.GetMaxPlayableChapterIndex();
    // This test has to come before the selected index is raised, as it needs both indexes as they
    // were when the chapter ended.
    if (IsLiveChapter()) {
        if (state.currentLiveChapter < max) {
            ++state.currentLiveChapter;
            _questTrackingPublisher->Publish({QuestTrackingMessage::QuestEventType::ChapterCleared, 1, 0});
        } else {
            // The live chapter is already the last playable one, so completion is recorded in the
            // flag instead of by a higher index.
            state.isLastChapterCompleted = true;
            _system.MarkDirty();
        }
    }
    if (state.currentSelectedChapter < max) ++state.currentSelectedChapter;
    _system.MarkDirty();
}

// Reading can change the record: an index outside the playable range is corrected first, and the
// record marked, so callers get a chapter that can be played.
int32_t PlayerStateChapterHandlers::GetCurrentSelectedChapter() {
    _system.ClampChapterIndexesToPlayableRange();
    return State().currentSelectedChapter;
}

int32_t PlayerStateChapterHandlers::GetCurrentLiveChapter() {
    _system.ClampChapterIndexesToPlayableRange();
    return State().currentLiveChapter;
}

// Publishes the levels gained as quest progress, then stores the new level. Leaving level 1 counts
// one extra: levelsCompleted 2 gives 3 from level 1, but 2 from level 4.
void PlayerStateChapterHandlers::UpdatePlayerLevel(int32_t level, int32_t levelsCompleted) {
    // Uses the old level, so playerLevel must not be overwritten before this line.
    const int64_t amount = levelsCompleted + (State().playerLevel == 1 ? 1 : 0);
    _questTrackingPublisher->Publish({QuestTrackingMessage::QuestEventType::LevelUp, amount, 0});
    State().playerLevel = level;
    _system.MarkDirty();
}

// A chapter with no stored score, or an index outside the array, reads as 0.
int32_t PlayerStateChapterHandlers::GetChapterHighScore(int32_t chapterIndex) const {
    const auto& scores = State().chapterHighscores;
    if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= scores.size()) return 0;
    return scores[static_cast<size_t>(chapterIndex)];
}

// Returns true only when the score beats the stored one; an equal score is not a new record. A
// refused index returns false and publishes nothing.
bool PlayerStateChapterHandlers::SetChapterHighScore(int32_t chapterIndex, int32_t score) {
    if (chapterIndex < 0 || chapterIndex > _system.GetMaxPlayableChapterIndex()) return false;
    auto& scores = State().chapterHighscores;
    const auto index = static_cast<size_t>(chapterIndex);
    // Fills the gap up to this chapter with zeros: with two scores stored, index 4 grows the array
    // to five entries. Without this the access below could run past the end.
    if (scores.size() < index + 1) scores.resize(index + 1, 0);
    const bool wasNewHighScore = score > scores[index];
    if (wasNewHighScore) {
        scores[index] = score;
        _system.MarkDirty();
    }
    // Sent for scores that set no record too, with the flag telling them apart. The publisher may
    // be null.
    if (_chapterScorePublisher) _chapterScorePublisher->Publish({chapterIndex, score, wasNewHighScore});
    return wasNewHighScore;
}

// Moves both indexes together, so the chapter set here also becomes the live one. The number is
// stored unchanged as a zero-based index.
PlayerStateSetChapterResponse PlayerStateChapterHandlers::Invoke(const PlayerStateSetChapterRequest& request) {
    State().currentLiveChapter = request.chapterNumber;
    State().currentSelectedChapter = request.chapterNumber;
    _system.MarkDirty();
    return {};
}

GetCurrentChapterIndexResponse PlayerStateChapterHandlers::Invoke(const GetCurrentChapterIndexRequest&) {
    return {GetCurrentSelectedChapter()};
}

PlayerStateGetCurrentLiveChapterResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetCurrentLiveChapterRequest&) {
    return {State().currentLiveChapter};
}

PlayerStateGetCurrentSelectedMapAndChapterResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateGetCurrentSelectedMapAndChapterRequest&) {
    return MapAndChapter<PlayerStateGetCurrentSelectedMapAndChapterResponse>(State().currentSelectedChapter);
}

PlayerStateGetCurrentLiveMapAndChapterResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateGetCurrentLiveMapAndChapterRequest&) {
    return MapAndChapter<PlayerStateGetCurrentLiveMapAndChapterResponse>(State().currentLiveChapter);
}

// Replaces the stored time without comparing the two.
PlayerStateSetBestTimeResponse PlayerStateChapterHandlers::Invoke(const PlayerStateSetBestTimeRequest& request) {
    State().currentChapterBestTimeInSeconds = request.bestTimeInSeconds;
    _system.MarkDirty();
    return {};
}

PlayerStateGetBestTimeResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetBestTimeRequest&) {
    return {State().currentChapterBestTimeInSeconds};
}

// Overwrites all three flags at once, so unlike SetChapterRewardAsClaimed it can also take a claim
// back.
PlayerStateSetChapterRewardStateResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateSetChapterRewardStateRequest& request) {
    auto& state = State();
    state.wasChapterMapFirstRewardClaimed = request.wasFirstRewardClaimed;
    state.wasChapterMapSecondRewardClaimed = request.wasSecondRewardClaimed;
    state.wasChapterMapThirdRewardClaimed = request.wasThirdRewardClaimed;
    _system.MarkDirty();
    return {};
}

PlayerStateGetChapterRewardStateResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetChapterRewardStateRequest&) {
    const auto& state = State();
    return {state.wasChapterMapFirstRewardClaimed, state.wasChapterMapSecondRewardClaimed,
            state.wasChapterMapThirdRewardClaimed, false};
}

PlayerStateGetChapterScoreResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetChapterScoreRequest& request) {
    return {GetChapterHighScore(request.chapterIndex)};
}

// The answer is false both for a refused index and for a score that sets no record.
PlayerStateSetChapterScoreResponse PlayerStateChapterHandlers::Invoke(const PlayerStateSetChapterScoreRequest& request) {
    return {SetChapterHighScore(request.chapterIndex, request.score)};
}

PlayerStateGetPlayerLevelResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetPlayerLevelRequest&) {
    return {State().playerLevel};
}

PlayerStateGetCurrentLevelResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetCurrentLevelRequest&) {
    return {State().playerLevel};
}

// Sets the level directly, without the LevelUp quest event that UpdatePlayerLevel publishes.
PlayerStateSetPlayerLevelResponse PlayerStateChapterHandlers::Invoke(const PlayerStateSetPlayerLevelRequest& request) {
    State().playerLevel = request.playerLevel;
    _system.MarkDirty();
    return {};
}

PlayerStateGetCurrentEvolveUnlockedSkillResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateGetCurrentEvolveUnlockedSkillRequest&) {
    return {State().currentEvolveUnlockedSkill};
}

PlayerStateSetCurrentEvolveUnlockedSkillResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateSetCurrentEvolveUnlockedSkillRequest& request) {
    State().currentEvolveUnlockedSkill = request.newEvolveUnlockedSkill;
    _system.MarkDirty();
    return {};
}

PlayerStateGetCurrentEvolveUnlockedBigSkillResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateGetCurrentEvolveUnlockedBigSkillRequest&) {
    return {State().currentEvolveUnlockedBigSkill};
}

PlayerStateSetCurrentEvolveUnlockedBigSkillResponse PlayerStateChapterHandlers::Invoke(
    const PlayerStateSetCurrentEvolveUnlockedBigSkillRequest& request) {
    State().currentEvolveUnlockedBigSkill = request.newEvolveUnlockedBigSkill;
    _system.MarkDirty();
    return {};
}

PlayerStateGetReviveTimesResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetReviveTimesRequest&) {
    return {State().reviveTimesAllowed};
}

// The given number replaces the allowance; it is not added to it.
PlayerStateUpdateReviveTimesResponse PlayerStateChapterHandlers::Invoke(const PlayerStateUpdateReviveTimesRequest& request) {
    State().reviveTimesAllowed = request.reviveTimes;
    _system.MarkDirty();
    return {};
}

PlayerStateGetSecretsResponse PlayerStateChapterHandlers::Invoke(const PlayerStateGetSecretsRequest&) {
    return {State().secretsCompleted};
}

// Treats the list as a set: with 2 and 5 stored, adding 5 changes nothing and removing 2 leaves 5.
// The edit is made on a copy that then replaces the stored list.
PlayerStateSetSecretsResponse PlayerStateChapterHandlers::Invoke(const PlayerStateSetSecretsRequest& request) {
    auto secrets = State().secretsCompleted;
    const auto found = std::find(secrets.begin(), secrets.end(), request.index);
    if (request.shouldAddInArray && found == secrets.end()) secrets.push_back(request.index);
    // The iterator is used only when nothing was added, since push_back above may have invalidated
    // it.
    if (!request.shouldAddInArray && found != secrets.end()) secrets.erase(found);
    State().secretsCompleted = std::move(secrets);
    _system.MarkDirty();
    return {};
}

}  // namespace quorvex

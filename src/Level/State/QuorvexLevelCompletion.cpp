/*
 * Settles a finished level in one pass driven by DoGameCompletedFlow, with the other methods as
 * its steps. A trial takes a short branch that marks the trial and shows a window. A chapter
 * updates the best value, claims milestone rewards, dispenses everything, computes the score, and
 * on a win advances progress. The steps communicate through the stored player state, not only
 * through arguments, so their order matters: the best value is written before rewards are claimed,
 * and the score is computed after the claims but before the win logic resets them.
 */
#include "Level/State/QuorvexLevelCompletion.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"

#include "Constants/Rules.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"

namespace quorvex {

namespace {

// The best value a won chapter records, and the milestones its rewards are claimed at.
constexpr int32_t WonBestValue = 900;
// Compared with the stored best value. A win stores 900 and so reaches all three, while a loss
// stores the wave number, so wave 12 reaches none.
constexpr int32_t FirstRewardMilestone = 300;
constexpr int32_t SecondRewardMilestone = 600;
// Must not rise above WonBestValue, or a win could no longer reach the third reward.
constexpr int32_t ThirdRewardMilestone = 900;

// Appends the items of all groups in order, without merging equal ones. A null group is skipped,
// which lets callers pass the absent result of DoLevelSessionEndLogic directly. The result itself
// is never null, only possibly empty.
std::shared_ptr<IResourceGroup> Combine(const std::vector<std::shared_ptr<IResourceGroup>>& groups) {
    auto combined = std::make_shared<SimpleResourceGroup>();
    for (const auto& group : groups) {
        if (!group) continue;
        // The item pointers are shared with the source groups, so changing an item through one
        // group shows in the other.
        for (const auto& item : group->Items()) combined->Items().push_back(item);
    }
    return combined;
}

// The key is set only when one is given: coins and experience go without, gear duplicates carry
// their gear key.
std::shared_ptr<IResourceItem> MakeItem(ResourceType type, int64_t amount, std::string key = {}) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(type);
    item->SetAmount(amount);
    item->SetAmountBeforeRounding(0);
    if (!key.empty()) item->SetKey(std::move(key));
    return item;
}

// Returned for an abandoned level and also after every trial, won or lost, so the record alone
// does not tell these endings apart.
PostGameData EmptyPostGameData() {
    return PostGameData{};
}

// What the win and the defeat window share; without a breakdown the score stays zero.
LevelEndContext LevelEndValues(int32_t chapter, std::shared_ptr<IScreenSystem> screenSystem,
                               std::shared_ptr<IResourceGroup> rewards, int32_t enemiesKilled,
                               const ScoreBreakdown* breakdown, bool isTrial, uint8_t trialDifficulty) {
    LevelEndContext values;
    values.currentSelectedChapter = chapter;
    values.screenSystem = std::move(screenSystem);
    values.levelRewardResourceGroup = std::move(rewards);
    values.enemiesKilled = enemiesKilled;
    // Only a lost trial passes null, because that ending computes no breakdown.
    if (breakdown) {
        values.score = breakdown->totalScore;
        values.baseScore = breakdown->baseScore;
        values.noReviveBonus = breakdown->noReviveBonus;
        values.evolutionBonus = breakdown->evolutionBonus;
    }
    values.isTrial = isTrial;
    values.trialDifficulty = trialDifficulty;
    return values;
}

// The wave reached stands for the time played and the best of both.
LevelDefeatValues DefeatValues(LevelEndContext shared, int32_t wave, std::string currentWave) {
    LevelDefeatValues values;
    // Assigning through the base reference fills just the shared part; the defeat fields are set
    // one by one below.
    static_cast<LevelEndContext&>(values) = std::move(shared);
    // The text differs by caller: a trial passes the bare wave, such as "7", and a chapter passes
    // it with the total, such as "7/20".
    values.currentWave = std::move(currentWave);
    values.bestWave = std::to_string(wave);
    values.timePlayedInSeconds = wave;
    values.cachedBestTimeInSeconds = wave;
    return values;
}

}  // namespace

// Apart from adMediationKit, the services are used without a null check, so the caller must supply
// them all, along with the gameplay system in the inputs.
QuorvexLevelCompletion::QuorvexLevelCompletion(Services services, Inputs inputs)
    : _services(std::move(services)), _inputs(std::move(inputs)) {}

// A member coroutine: this object must outlive the returned task, because the code after each
// overlay still uses its services. The result and the token are taken by value so that they
// survive the suspensions.
platform::Task<PostGameData> QuorvexLevelCompletion::DoGameCompletedFlow(bool isTrial,
                                                                          std::shared_ptr<QuorvexGameplayResult> gameResult,
                                                                          platform::CancellationToken token) {
    // Both are read before the first suspension, so the choices below rest on one snapshot even
    // after an overlay has been open.
    const bool won = _services.enemySystem->IsGameWon();
    const bool dead = _services.playerSystem->IsPlayerDeadLogically();
    // An Abort counts as abandoned only if nothing was decided yet. With the game already won it
    // continues as a completed chapter, and with the player dead in a chapter it continues as a
    // defeat. On this early return the stored level is not cleared.
    if (!gameResult || (gameResult->result == LevelResult::Abort && !won && !dead)) co_return EmptyPostGameData();

    // Cleared before anything is granted, so an interruption after the dispensing cannot lead back
    // into the same level and pay it out again.
    _services.levelStateStorage->Clear();
    std::shared_ptr<LevelState> levelState =
        gameResult->finalLevelState ? gameResult->finalLevelState : _inputs.gameplaySystem->GetCurrentLevelState();
    // With the stored level gone, a kill from here on starts at the hub: it must find its own place.
    RestoreSelectedChapterAfterTrial(isTrial, *levelState);
    const int32_t enemiesKilled = levelState->levelRelatedData->currentEnemyKillCount;
    const uint8_t trialDifficulty = levelState->levelRelatedData->currentTrialDifficulty;
    // Either signal is enough: the enemy system's own view or the reported result.
    const bool isChapterCompleted = won || gameResult->result == LevelResult::CompleteWin;
    auto& gameplay = *_inputs.gameplaySystem;

    // Trials leave here without touching the best value, the milestone rewards or the dispensing,
    // and their windows get a null reward group.
    if (isTrial) {
        if (isChapterCompleted) {
            SetTrialCompletedAndChestReward(*levelState);
            // This also submits the trial's total as a score for the context's chapter, so it is
            // more than input for the window.
            ScoreBreakdown breakdown = CalculateScoreBreakdown(*gameResult, _inputs.currentChapter);
            LevelWinValues values = LevelEndValues(_inputs.currentChapter, _inputs.screenSystem, nullptr, enemiesKilled,
                                                   &breakdown, true, trialDifficulty);
            gameplay.PauseLevel();
            co_await _services.overlays->ShowLevelWin(std::move(values), token);
        } else if (gameResult->result == LevelResult::CompleteLose) {
            const int32_t wave = _services.waveSystem->GetCurrentWave();
            LevelDefeatValues values =
                DefeatValues(LevelEndValues(_inputs.currentChapter, _inputs.screenSystem, nullptr, enemiesKilled,
                                            nullptr, isTrial, trialDifficulty),
                             wave, std::to_string(wave));
            gameplay.PauseLevel();
            co_await _services.overlays->ShowLevelDefeat(std::move(values), token);
        }
        // Reached with or without a window, so it may run without a preceding PauseLevel.
        gameplay.ResumeLevel();
        co_return EmptyPostGameData();
    }

    // Local copies from before the win logic runs; the steps below keep using them after the
    // player state may have moved on.
    auto [live, selected] = GetUpdatedChapterIndexes();
    auto& playerState = *_services.playerStateSystem;
    // Reopens progress when chapters follow the live one. With live index 9 and 11 chapters, 10 <
    // 11 clears the flag; with 10 chapters, 10 < 10 fails and the flag stays.
    if (live + 1 < _services.chapterDataSource->GetDataCollectionLength()) playerState.SetIsLastChapterCompleted(false);
    const bool isLastChapterCompleted = playerState.GetIsLastChapterCompleted();
    // Replaying an earlier chapter is not claimable, nor is the last chapter once completed, since
    // it stays live with no successor. Such runs still earn their coins, experience and
    // duplicates.
    const bool isClaimableChapter = live == selected && !isLastChapterCompleted;

    // Has to precede DoLevelSessionEndLogic, which reads the best value back to decide which
    // milestones are reached.
    UpdateBestTime(isChapterCompleted, isClaimableChapter);
    std::shared_ptr<IResourceGroup> rewardResourceGroup = GetRewardResourceGroup(*gameResult, selected);
    std::shared_ptr<IResourceGroup> chapterRewards = DoLevelSessionEndLogic(*gameResult, live, isClaimableChapter);

    // The level's coin count holds only what the run collected; chests credit their own coins.
    std::shared_ptr<IResourceGroup> granted = Combine({rewardResourceGroup, chapterRewards});
    // The handler gets the combined group as it is; the squashed version is made separately for
    // the hub's record.
    ResourceDispenseResponse dispensed = _services.dispenseHandler->Invoke({granted, true, "chapter map reward"});
    std::shared_ptr<IResourceGroup> shown = Squash(granted);

    // Feeds only the hasExp flag; the experience itself is already an item in the reward group.
    // Chapter 0 yields none, matching the check in GetRewardResourceGroup.
    const int32_t experience = selected != 0 ? ExperienceWon(selected) : 0;
    const int32_t scoreChapter = selected != 0 ? selected : 0;
    // Must stay between the claims above and DoAdditionalWinLogic below: a win's base score counts
    // the claimed milestones, and the win logic sets those flags back to false.
    ScoreBreakdown breakdown = CalculateScoreBreakdown(*gameResult, scoreChapter);

    PostGameData postGameData;
    postGameData.isChapterCompleted = isChapterCompleted;
    PostGameResourcesData& resources = postGameData.postGameResourcesData;
    resources.hasExp = experience > 0;
    resources.completeHandles = std::move(dispensed.completeHandles);
    resources.resourceGroup = shown;
    resources.totalScore = breakdown.totalScore;
    resources.wasNewHighScore = breakdown.wasNewHighScore;
    resources.previousHighScore = breakdown.previousHighScore;
    resources.scoreImprovement = breakdown.scoreImprovement;

    if (isChapterCompleted) {
        _services.questTrackingPublisher->Publish({QuestTrackingMessage::QuestEventType::ChapterWon, 1, 0});
        // Read before the flag is set on the next line; otherwise the first-boss report further
        // down would never be sent.
        const bool didCompleteThirdMatchBefore = playerState.GetThirdMatchTutorialCompleted();
        playerState.SetThirdMatchTutorialCompleted(true);
        _services.playerSystem->EnableFtueInvincibility(false);
        co_await DoAdditionalWinLogic(*gameResult, selected, live, isClaimableChapter, token);

        // Tests the live chapter from the level's start because the win logic may already have
        // advanced the stored one. The played chapter does not matter here: replaying chapter 0
        // while chapter 3 is live shows no comic.
        if (_inputs.liveChapterAtLevelStart == 0) {
            if (!didCompleteThirdMatchBefore) {
                _services.gameAnalyticsSystem->Report(
                    "has_beaten_FTUE_boss",
                    AnyMap{{"chapter_index", live},
                           {"player_health_percentage", _services.playerSystem->GetCurrentHealthPercentage()}});
            }
            gameplay.PauseLevel();
            co_await _services.overlays->ShowWinComic(_inputs.screenSystem, _inputs.transitionHandler, token);
            _services.gameAnalyticsSystem->Report("has_seen_comic", AnyMap{{"comic_name", std::string("ftue_win_comic")}});
        } else if (_inputs.liveChapterAtLevelStart == 9) {
            gameplay.PauseLevel();
            co_await _services.overlays->ShowWinComic4(_inputs.screenSystem, _inputs.transitionHandler, token);
            _services.gameAnalyticsSystem->Report("has_seen_comic", AnyMap{{"comic_name", std::string("comic_4_win")}});
        }

        // The window gets only what the run earned. The milestone rewards are in the combined
        // group that goes to the hub.
        LevelWinValues values = LevelEndValues(selected, _inputs.screenSystem, rewardResourceGroup, enemiesKilled,
                                               &breakdown, false, trialDifficulty);
        // After a comic this is the second PauseLevel in a row, answered by the single ResumeLevel
        // at the end; a pause that counted its calls would leave the level paused.
        gameplay.PauseLevel();
        co_await _services.overlays->ShowLevelWin(std::move(values), token);
    } else if ((dead || gameResult->result == LevelResult::CompleteLose) && live != 0) {
        // A loss while chapter 0 is still live does not get here and shows no defeat window.
        const int32_t wave = _services.waveSystem->GetCurrentWave();
        LevelDefeatValues values = DefeatValues(
            LevelEndValues(selected, _inputs.screenSystem, rewardResourceGroup, enemiesKilled, &breakdown, isTrial,
                           trialDifficulty),
            wave, std::to_string(wave) + "/" + std::to_string(_services.waveSystem->GetTotalWaves()));
        gameplay.PauseLevel();
        co_await _services.overlays->ShowLevelDefeat(std::move(values), token);
    }

    gameplay.ResumeLevel();
    co_return postGameData;
}

// Does nothing for a normal chapter or without level data. It uses the selection cached in the
// level state, so it needs the final state, not the storage cleared before it.
void QuorvexLevelCompletion::RestoreSelectedChapterAfterTrial(bool isTrial, const LevelState& finalLevelState) {
    if (!isTrial || !finalLevelState.levelRelatedData) return;
    _services.playerStateSystem->SetCurrentSelectedChapter(finalLevelState.levelRelatedData->chapterCached);
}

QuorvexHubReturn QuorvexLevelCompletion::BuildHubReturn(bool isTrial, const PostGameData& postGameData) const {
    // The values are matched to the struct's fields by position, so reordering QuorvexHubReturn
    // means reordering them here. The unlock check uses the inputs from the level's start, which
    // the win logic does not change.
    return QuorvexHubReturn{true, postGameData.isChapterCompleted, postGameData.postGameResourcesData, isTrial,
                            UnlocksTrialsNow(isTrial, postGameData.isChapterCompleted, _inputs.currentChapter,
                                             _inputs.liveChapterAtLevelStart)};
}

bool QuorvexLevelCompletion::UnlocksTrialsNow(bool isTrial, bool isChapterCompleted, int32_t playedChapter,
                                              int32_t liveChapterAtLevelStart) {
    // Winning chapter 2 while 2 was live gives true; winning chapter 1 at that point, or chapter 3
    // while 3 was live, gives false.
    return isChapterCompleted && !isTrial && liveChapterAtLevelStart == 2 && playedChapter == liveChapterAtLevelStart;
}

// Builds what the run itself earned, in the order coins, experience, gear duplicates. Zero amounts
// are left out, so an empty group means nothing was earned.
std::shared_ptr<IResourceGroup> QuorvexLevelCompletion::GetRewardResourceGroup(const QuorvexGameplayResult& gameResult,
                                                                               int32_t selectedChapterIndexToUse) {
    auto group = std::make_shared<SimpleResourceGroup>();
    std::shared_ptr<LevelState> levelState = gameResult.finalLevelState;
    if (!levelState) levelState = _inputs.gameplaySystem->GetCurrentLevelState();
    // Absent level data counts as no coins.
    const int32_t coins = levelState && levelState->levelRelatedData ? levelState->levelRelatedData->currentCoinCount : 0;
    if (coins > 0) group->Items().push_back(MakeItem(ResourceType::Coins, coins));
    if (selectedChapterIndexToUse != 0) {
        const int32_t experience = ExperienceWon(selectedChapterIndexToUse);
        if (experience > 0) group->Items().push_back(MakeItem(ResourceType::Experience, experience));
    }
    // Asked for chapter 0 too, unlike the experience. Each gear key becomes one item whose amount
    // is its count.
    for (const auto& [gearKey, count] : _services.levelRewards->GetDupsWon(selectedChapterIndexToUse)) {
        if (count >= 1) group->Items().push_back(MakeItem(ResourceType::GearDuplicates, count, gearKey));
    }
    return group;
}

std::shared_ptr<IResourceGroup> QuorvexLevelCompletion::DoLevelSessionEndLogic(const QuorvexGameplayResult& gameResult,
                                                                               int32_t, bool isClaimableChapter) {
    ReportChapterEnd(gameResult, false);
    const int32_t chapter = gameResult.finalLevelState ? gameResult.finalLevelState->levelRelatedData->currentChapter : 0;
    ReportLevelFinish(chapter, gameResult.result == LevelResult::CompleteWin);
    // The reports above go out for replays as well; only the claiming is limited to the claimable
    // chapter.
    if (!isClaimableChapter) return nullptr;
    // Passes the stored best, not this run's wave, so an earlier, better run counts toward the
    // milestones.
    return TryClaimChapterRewards(_services.getBestTimeHandler->Invoke({}).bestTimeInSeconds);
}

// Claims strictly in order: an unreached milestone ends the method, so a later reward cannot be
// taken before an earlier one. With the first already claimed and a best of 650, the first block
// is skipped, 650 >= 600 takes the second, 650 < 900 leaves the third, and the group holds the
// second reward alone.
std::shared_ptr<IResourceGroup> QuorvexLevelCompletion::TryClaimChapterRewards(int32_t bestTimeInSeconds) {
    PlayerStateGetChapterRewardStateResponse state = _services.getRewardStateHandler->Invoke({});
    ChapterData chapter = _services.chapterDataSource->GetData(_services.playerStateSystem->GetCurrentSelectedChapter());
    std::shared_ptr<IResourceGroup> reward1 = ParseAndSquash(chapter.req1Reward);
    std::shared_ptr<IResourceGroup> reward2 = ParseAndSquash(chapter.req2Reward);
    std::shared_ptr<IResourceGroup> reward3 = ParseAndSquash(chapter.req3Reward);
    const bool won = _services.enemySystem->IsGameWon();

    std::vector<std::shared_ptr<IResourceGroup>> taken;
    if (!state.wasFirstRewardClaimed) {
        if (bestTimeInSeconds < FirstRewardMilestone) return Combine(taken);
        taken.push_back(reward1);
        // Every request carries the full set of flags, so the claims made before must be repeated
        // as true.
        _services.setRewardStateHandler->Invoke({true, false, false, false});
    }
    if (!state.wasSecondRewardClaimed) {
        if (bestTimeInSeconds < SecondRewardMilestone) return Combine(taken);
        taken.push_back(reward2);
        _services.setRewardStateHandler->Invoke({true, true, false, false});
    }
    // The value alone is not enough here: the enemy system must also report the game as won.
    if (bestTimeInSeconds >= ThirdRewardMilestone && !state.wasThirdRewardClaimed && won) {
        taken.push_back(reward3);
        _services.setRewardStateHandler->Invoke({true, true, true, false});
    }
    return Combine(taken);
}

// Despite the name, the stored value is a wave number, or 900 after a win. A loss only ever raises
// it: with 12 stored, wave 9 changes nothing and wave 15 stores 15.
void QuorvexLevelCompletion::UpdateBestTime(bool isWin, bool isClaimableChapter) {
    if (!isClaimableChapter) return;
    if (isWin) {
        _services.setBestTimeHandler->Invoke({WonBestValue});
        return;
    }
    const int32_t wave = _services.waveSystem->GetCurrentWave();
    if (wave > _services.getBestTimeHandler->Invoke({}).bestTimeInSeconds) _services.setBestTimeHandler->Invoke({wave});
}

// Not a coroutine: it has no co_await or co_return, so all its work is done by the time the call
// returns its task.
platform::Task<> QuorvexLevelCompletion::DoAdditionalWinLogic(const QuorvexGameplayResult& gameResult,
                                                              int32_t currentSelectedChapter, int32_t currentLiveChapter,
                                                              bool isClaimableChapter, platform::CancellationToken) {
    auto& playerState = *_services.playerStateSystem;
    const int32_t chapters = _services.chapterDataSource->GetDataCollectionLength();
    // Skipped at the end of the list: with 10 chapters and index 9 selected, 10 < 10 is false.
    if (!_inputs.isDebugRun && currentSelectedChapter + 1 < chapters) {
        playerState.TryMoveToNextChapter(chapters);
        // Sent after the move, so analytics get the number of tries as it stands afterwards.
        _services.gameAnalyticsSystem->UpdateSuperProperty("lifetime_net_chapter_tries",
                                                           std::to_string(playerState.GetLifetimeNetTries()));
        _services.resendIdentify(true);
    }
    if (isClaimableChapter) {
        // Winning the final chapter sets the flag that makes later runs of it unclaimable, until
        // DoGameCompletedFlow finds more chapters and clears it.
        if (chapters == currentLiveChapter + 1) playerState.SetIsLastChapterCompleted(true);
        // The best value and the claim flags are kept for one live chapter at a time, so both
        // start over here. Done earlier, this would wipe what the claims and the score read.
        _services.setBestTimeHandler->Invoke({0});
        _services.setRewardStateHandler->Invoke({false, false, false, false});
        // Three chapters make a map, and both numbers are reported from 1. Live index 7 gives map
        // 7 / 3 + 1 = 3 and chapter 7 % 3 + 1 = 2.
        _services.gameAnalyticsSystem->UpdateUserProperty("live_map_index", std::to_string(currentLiveChapter / 3 + 1));
        _services.gameAnalyticsSystem->UpdateUserProperty("live_chapter_index", std::to_string(currentLiveChapter % 3 + 1));
    }
    ReportChapterEnd(gameResult, isClaimableChapter);
    ReportLevelFinish(currentSelectedChapter, true);
    // The counter holds the last reported chapter, so a replay is not reported again: with 5
    // stored, winning 4 or 5 sends nothing, while 6 is sent and stored if the rules allow it.
    if (Rules::ShouldReportChapterCompleteCount(currentSelectedChapter) &&
        _services.analyticsStateSystem->GetLastReportedChapterCounter() < currentSelectedChapter) {
        GameAnalyticsExtension::ReportChapterCountComplete(*_services.gameAnalyticsSystem, currentSelectedChapter);
        _services.analyticsStateSystem->SetLastReportedChapterCounter(currentSelectedChapter);
    }
    return {};
}

std::pair<int32_t, int32_t> QuorvexLevelCompletion::GetUpdatedChapterIndexes() {
    return {_services.playerStateSystem->GetCurrentLiveChapter(), _services.playerStateSystem->GetCurrentSelectedChapter()};
}

// Winning a difficulty also marks the easier ones: Medium sets Easy and Medium, Hard sets all
// three. Only completion marks are written here; no reward is granted.
void QuorvexLevelCompletion::SetTrialCompletedAndChestReward(const LevelState& levelState) {
    const uint8_t difficulty = levelState.levelRelatedData->currentTrialDifficulty;
    // The stored difficulty is a raw byte, so it is checked before the first write; an unknown
    // value throws with nothing marked.
    if (difficulty > static_cast<uint8_t>(TrialDifficulty::Hard)) {
        throw platform::ArgumentOutOfRangeException("currentTrialDifficulty",
                                                    "Unknown trial difficulty: " + std::to_string(difficulty));
    }
    auto& playerState = *_services.playerStateSystem;
    playerState.SetTrialCompleted(_inputs.currentChapter, TrialDifficulty::Easy);
    if (difficulty >= static_cast<uint8_t>(TrialDifficulty::Medium)) {
        playerState.SetTrialCompleted(_inputs.currentChapter, TrialDifficulty::Medium);
    }
    if (difficulty == static_cast<uint8_t>(TrialDifficulty::Hard)) {
        playerState.SetTrialCompleted(_inputs.currentChapter, TrialDifficulty::Hard);
    }
}

int32_t QuorvexLevelCompletion::CalculateBaseScoreWithEnemyTypes(const std::shared_ptr<LevelState>& levelState,
                                                                 int32_t chapterIndex, bool isWin) {
    if (!levelState || !levelState->levelRelatedData) return 0;
    const ScoreConfiguration& config = *_services.scoreConfiguration;
    const LevelRelatedData& level = *levelState->levelRelatedData;
    int32_t base = config.enemyTypeScoring.basicEnemyPoints * level.basicEnemyKillCount +
                   config.enemyTypeScoring.eliteEnemyPoints * level.eliteEnemyKillCount +
                   config.enemyTypeScoring.bossEnemyPoints * level.bossEnemyKillCount;
    if (isWin) {
        // Reads the flags as they stand now, so it relies on the claims having run and the reset
        // not yet. With all three claimed, a win adds the completion points plus three times the
        // requirement points.
        PlayerStateGetChapterRewardStateResponse state = _services.getRewardStateHandler->Invoke({});
        const int32_t claimed = static_cast<int32_t>(state.wasFirstRewardClaimed) +
                                static_cast<int32_t>(state.wasSecondRewardClaimed) +
                                static_cast<int32_t>(state.wasThirdRewardClaimed);
        base += config.completeChapterPoints + claimed * config.completeChapterRequirementPoints;
    }
    const auto powerups =
        levelState->powerupRelatedData ? static_cast<int32_t>(levelState->powerupRelatedData->powerupLevelStateDataList.size()) : 0;
    // Counts the entries in the list, whatever level each power-up has reached.
    base += powerups * config.onSelectingPowerupPoints;
    // The chapter multiplier applies to kills, completion and power-ups together, but not to the
    // bonuses added later. A base of 15 with a multiplier of 1.5 gives 22.5, returned as 22.
    const float scaled = config.GetChapterMultiplier(chapterIndex) * static_cast<float>(base);
    return platform::Math::TruncateTo<int32_t>(scaled);
}

// Not a pure calculation: it submits the total as the chapter's score. Call it once per run, since
// a second call could find this run's own total already recorded.
ScoreBreakdown QuorvexLevelCompletion::CalculateScoreBreakdown(const QuorvexGameplayResult& gameResult, int32_t chapterIndex) {
    const ScoreConfiguration& config = *_services.scoreConfiguration;
    ScoreBreakdown breakdown;
    const bool isWin = gameResult.result == LevelResult::CompleteWin;
    breakdown.baseScore = CalculateBaseScoreWithEnemyTypes(gameResult.finalLevelState, chapterIndex, isWin);
    if (isWin && _services.getReviveTimesHandler->Invoke({}).reviveTimes == 1) {
        breakdown.noReviveBonus = config.noReviveBonusPoints;
    }
    // Each evolved power-up counts once; without power-up data the bonus is zero.
    int32_t evolved = 0;
    if (gameResult.finalLevelState && gameResult.finalLevelState->powerupRelatedData) {
        for (const auto& powerup : gameResult.finalLevelState->powerupRelatedData->powerupLevelStateDataList) {
            if (_services.powerupSystem->IsRegularPowerupEvolved(powerup.powerupID)) ++evolved;
        }
    }
    breakdown.evolutionBonus = config.evolutionBonusPoints * evolved;
    // Must be read before the new score is submitted, or the old record would be lost. With a
    // previous 1000, a new record of 1250 shows an improvement of 250; a total of 900 is no record
    // and shows 0, not -100.
    breakdown.previousHighScore = _services.getChapterScoreHandler->Invoke({chapterIndex}).highScore;
    breakdown.totalScore = breakdown.baseScore + breakdown.noReviveBonus + breakdown.evolutionBonus;
    breakdown.wasNewHighScore = _services.setChapterScoreHandler->Invoke({chapterIndex, breakdown.totalScore}).wasNewHighScore;
    breakdown.scoreImprovement = breakdown.wasNewHighScore ? breakdown.totalScore - breakdown.previousHighScore : 0;
    return breakdown;
}

void QuorvexLevelCompletion::ReportChapterEnd(const QuorvexGameplayResult& gameResult, bool isClaimableChapter) {
    std::shared_ptr<LevelStartAnalyticsData> data = _inputs.gameplaySystem->GetLevelStartAnalyticsData();
    // Without the data captured at the level's start there is nothing to report against, so the
    // call is silently dropped.
    if (!data) return;
    const bool isTrial = gameResult.finalLevelState && gameResult.finalLevelState->levelRelatedData->isTrial;
    GameAnalyticsExtension::ReportChapterEnd(*_services.gameAnalyticsSystem, data.get(), isClaimableChapter, &gameResult.result, isTrial);
}

void QuorvexLevelCompletion::ReportLevelFinish(int32_t chapter, bool isWin) {
    // The mediation kit is optional in the game scope, as at the level's start.
    if (!_services.adMediationKit) return;
    const double seconds = _inputs.gameplaySystem->GetCurrentTimeInSeconds();
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // Uses the zero-based index as it is, so index 4 is logged as "Level_4".
    parameters["level_name"] = "Level_" + std::to_string(chapter);
    parameters["result"] = isWin ? "win" : "lose";
    parameters["time"] = static_cast<int64_t>(platform::Math::Round(seconds));
    _services.adMediationKit->LogEvent("level_finish", std::move(parameters));
}

// Looks up what the next level requires and leaves the amount to LevelRewards. For a player at
// level 4 the entry for level 5 is used.
int32_t QuorvexLevelCompletion::ExperienceWon(int32_t selectedChapter) {
    const int32_t playerLevel = _services.currentLevelHandler->Invoke({}).currentPlayerLevel;
    // At the top level there is no next level to top the experience up to.
    PlayerLevelData next;
    const int64_t requirement =
        _services.playerLevelConfiguration->levels.TryGetValue(playerLevel + 1, next) ? next.XpRequired : 0;
    return _services.levelRewards->GetExperienceWon(selectedChapter, _inputs.isTutorialFlow,
                                                    static_cast<int32_t>(requirement));
}

// Milestone rewards are squashed here and once more as part of the combined group shown in the
// hub.
std::shared_ptr<IResourceGroup> QuorvexLevelCompletion::ParseAndSquash(const std::string& resources) {
    return Squash(_services.resourceParser->Parse(resources));
}

std::shared_ptr<IResourceGroup> QuorvexLevelCompletion::Squash(std::shared_ptr<IResourceGroup> group) {
    return _services.squashConvertHandler->Invoke({std::move(group)}).resources;
}

}  // namespace quorvex

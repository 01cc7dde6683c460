/*
 * Answers which trials are open, done and rewarded, and turns a trial's reward into resources.
 * Completion and claim flags pass straight through to the player state system, while rewards and
 * map counts come from the configurations. A map spans three chapters and its trial goes by the
 * zero-based index of the first one, so maps 1, 2 and 3 have trials 0, 3 and 6. Building a reward,
 * dispensing it and marking it as claimed are separate calls, and none of them triggers another.
 */
#include "Level/Trials/TrialsSystem.h"

#include <algorithm>
#include <utility>

namespace quorvex {

namespace {

// The difficulties that must all be completed before the next map's trial opens.
constexpr TrialDifficulty kDifficulties[] = {TrialDifficulty::Easy, TrialDifficulty::Medium, TrialDifficulty::Hard};

}  // namespace

TrialsSystem::TrialsSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

bool TrialsSystem::IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) {
    return _deps.playerStateSystem->IsTrialRewardAvailable(trial, difficulty);
}

bool TrialsSystem::IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) {
    return _deps.playerStateSystem->IsTrialCompleted(trial, difficulty);
}

bool TrialsSystem::IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) {
    return _deps.playerStateSystem->IsTrialRewardClaimed(trial, difficulty);
}

void TrialsSystem::MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) {
    _deps.playerStateSystem->MarkTrialRewardAsClaimed(trial, difficulty);
}

int32_t TrialsSystem::GetCurrentLiveChapter() { return _deps.playerStateSystem->GetCurrentLiveChapter(); }

TrialReward TrialsSystem::GetTrialReward(int32_t chapterIndex, TrialDifficulty difficulty) {
    // Without a configuration the reward is the default one.
    if (!_deps.trialRewardConfiguration) return {};
    return _deps.trialRewardConfiguration->GetTrialReward(chapterIndex, difficulty);
}

platform::Task<std::shared_ptr<IResourceGroup>> TrialsSystem::ProcessTrialReward(int32_t chapterIndex, TrialDifficulty difficulty,
                                                                                 platform::CancellationToken) {
    const TrialReward reward = GetTrialReward(chapterIndex, difficulty);
    // Each prefix is joined with its amount into the text the parser reads: 50 gems become
    // "gems:50".
    const std::pair<const char*, int32_t> parts[] = {
        {"remnant:", reward.remnants}, {"gems:", reward.gems}, {"silverkeycard:", reward.silverCrateKeys}, {"goldenkeycard:", reward.goldCrateKeys}};
    std::vector<std::shared_ptr<IResourceGroup>> groups;
    for (const auto& [prefix, amount] : parts) {
        // Amounts below 1 are left out, so the parser never sees a zero or negative count.
        if (amount < 1) continue;
        auto parsed = _deps.resourceParserSystem->Parse(prefix + std::to_string(amount));
        groups.push_back(_deps.resourceConverterSystem->ConvertAndSquash(parsed));
    }
    // A reward with nothing in it gives null instead of an empty group; callers have to check for
    // it.
    if (groups.empty()) co_return nullptr;
    co_return _deps.resourceConverterSystem->CombineResourceGroups(groups);
}

int32_t TrialsSystem::GetNumberOfMaps() const {
    if (!_deps.chapterConfiguration) return 0;
    const auto chapters = static_cast<int32_t>(_deps.chapterConfiguration->chapters.Count());
    // Integer division that rounds up: 6 chapters give 8 / 3 = 2 maps, 7 give 9 / 3 = 3, so a last
    // map with fewer chapters still counts.
    return (chapters + 2) / 3;
}

int32_t TrialsSystem::GetHighestUnlockedMap() {
    const int32_t liveMap = _deps.liveMap->Invoke(PlayerStateGetCurrentLiveMapAndChapterRequest{}).mapNumberOneBased;
    // No live map yet means no trial is open, which gives an empty list in
    // GetAvailableTrialChapters.
    if (liveMap < 1) return 0;
    int32_t map = 1;
    // Climbs one map at a time and stops at the first unfinished trial. With live map 3, trial 0
    // done at all difficulties and trial 3 only at Easy, the result is 2. The live map's own trial
    // is not checked, as the climb ends there.
    while (map < liveMap) {
        const int32_t trial = 3 * (map - 1);
        const bool allDone = std::all_of(std::begin(kDifficulties), std::end(kDifficulties),
                                         [&](TrialDifficulty difficulty) { return IsTrialCompleted(trial, difficulty); });
        if (!allDone) break;
        ++map;
    }
    return map;
}

std::vector<TrialChapterData> TrialsSystem::GetAvailableTrialChapters() {
    const int32_t highest = GetHighestUnlockedMap();
    const int32_t maps = GetNumberOfMaps();
    std::vector<TrialChapterData> rows;
    // GetNumberOfMaps is 0 when the chapter configuration is empty, so this return also guards the
    // pointer used in the loop below.
    if (highest <= 0 || maps <= 0) return rows;
    // The live map can lie past the configured maps, so the smaller number is the limit.
    for (int32_t map = 1; map <= std::min(highest, maps); ++map) {
        const int32_t trial = 3 * (map - 1);
        TrialChapterData row;
        row.chapterIndex = trial;
        row.localizedTitle = MapTitle(trial);
        level::ChapterData chapter;
        // A chapter that is not found keeps its row, only without a background.
        if (_deps.chapterConfiguration->TryGetChapterByZeroBasedIndex(trial, chapter)) row.chapterBackground = chapter.trialListPrefabSprite;
        rows.push_back(std::move(row));
    }
    return rows;
}

TrialData TrialsSystem::CreateTrialData(int32_t chapterIndex, TrialDifficulty difficulty) {
    // The last value is shouldEnterTrial: it starts false and the popup's start button sets it.
    return TrialData{chapterIndex, difficulty, false};
}

// Rounds down to the map's first chapter: index 4 gives 4 / 3 * 3 = 3, the trial of map 2.
std::string TrialsSystem::GetLocalizedChapterName(int32_t chapterIndex) { return MapTitle(chapterIndex / 3 * 3); }

std::tuple<std::string, std::string, bool> TrialsSystem::GetTrialRequirementsText() {
    // A live map past the configured ones (a longer chapter table) still means every trial is open.
    const bool allOpen = GetHighestUnlockedMap() >= GetNumberOfMaps();
    return {Localize("TRIALS_UNLOCK_CH_INFO"), Localize("TRIALS_WAIT_FOR_UPDATE"), allOpen};
}

platform::Task<ResourceDispenseResponse> TrialsSystem::DispenseTrialReward(std::shared_ptr<IResourceGroup> group,
                                                                           platform::CancellationToken) {
    // The group is moved into the request, so this call gives up its own reference to it.
    co_return _deps.dispense->Invoke(ResourceDispenseRequest{std::move(group), true, "trial reward"});
}

std::string TrialsSystem::Localize(const std::string& key) {
    if (!_deps.localization) return {};
    return _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
}

// "2. " and the name of the map's first chapter.
std::string TrialsSystem::MapTitle(int32_t trialIndex) {
    // Expects the index of a map's first chapter. The number is one-based: index 3 gives 3 / 3 + 1
    // = 2.
    const ChapterData chapter = _deps.chapterDataSource->GetData(trialIndex);
    return std::to_string(trialIndex / 3 + 1) + ". " + Localize(chapter.titleKey);
}

}  // namespace quorvex

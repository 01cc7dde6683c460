/*
 * Works out what a finished run pays, from the wave it reached, the level clock and the chapter's
 * reward table. Experience adds up in tiers by wave, while gear duplicates are rolled by chance
 * once the run was long enough. Both paths fetch the table through RewardsOf, which throws when
 * the chapter has none. No result is stored here, so a second call for duplicates rolls again.
 */
#include "Level/Run/Rewards/LevelRewards.h"

#include <cmath>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/compat/Random.h"
#include "platform/compat/RandomFactory.h"

namespace quorvex {

LevelRewards::LevelRewards(platform::ObjectRef<ChapterConfiguration> chapterConfiguration,
                           std::shared_ptr<IWaveSystem> waveSystem, std::shared_ptr<ITimerSystem> timerSystem,
                           PlayerLevelHandler playerLevelHandler)
    : _chapterConfiguration(std::move(chapterConfiguration)),
      _waveSystem(std::move(waveSystem)),
      _timerSystem(std::move(timerSystem)),
      _playerLevelHandler(std::move(playerLevelHandler)) {}

// Rounds up, so 10 waves give 4 and 20 give 7. The cast to float comes before the division, since
// an integer division would drop the fraction and leave nothing to round.
int32_t LevelRewards::FirstThirdThreshold(int32_t totalWaves) {
    return platform::Math::TruncateTo<int32_t>(std::ceil(static_cast<float>(totalWaves) / 3.0f));
}

// Doubles before dividing: 10 waves give 7 and 20 give 14. With a single wave this and the first
// threshold are both 1.
int32_t LevelRewards::SecondThirdThreshold(int32_t totalWaves) {
    return platform::Math::TruncateTo<int32_t>(std::ceil(static_cast<float>(2 * totalWaves) / 3.0f));
}

// Translates the zero-based index to a chapter id and looks the chapter up by it. The result
// refers into the configuration asset, so it must not be kept longer than that asset.
const LevelRewardConfiguration& LevelRewards::RewardsOf(int32_t chapterIndex) const {
    const auto& config = *_chapterConfiguration;
    const auto& chapter = config.chapters.At(config.GetChapterIdFromZeroBasedIndex(chapterIndex));
    const auto* rewards = chapter.levelRewardConfiguration.Get();
    if (!rewards) {
        throw platform::InvalidOperationException("The chapter " + config.GetChapterIdFromZeroBasedIndex(chapterIndex) +
                                                  " has no level reward configuration.");
    }
    return *rewards;
}

int32_t LevelRewards::GetExperienceWon(int32_t chapterIndex, bool isTutorialFlow, int32_t requirement) {
    const auto& rewards = RewardsOf(chapterIndex);
    const int32_t totalWaves = _waveSystem->GetTotalWaves();
    const int32_t reached = _waveSystem->GetCurrentWave();
    // With 0 waves both thresholds would be 0 and a run at wave 0 would collect all three rewards.
    // Leaving here also skips the minimum for first-level and tutorial players.
    if (totalWaves < 1) return 0;
    // The tiers add up and their bounds are inclusive. Of 20 waves, reaching 6 pays nothing, 7 the
    // first reward, 14 the first two and 20 all three. Waves decide this, not minutes, whatever
    // the field names suggest.
    int32_t xp = reached >= FirstThirdThreshold(totalWaves) ? rewards.minute5XPReward : 0;
    if (reached >= SecondThirdThreshold(totalWaves)) xp += rewards.minute10XPReward;
    if (reached >= totalWaves) xp += rewards.chapterWonXPReward;
    const int32_t playerLevel = _playerLevelHandler->Invoke(PlayerStateGetCurrentLevelRequest{}).currentPlayerLevel;
    // With a requirement of 50, a first-level player who earned 30 gets 50, and one who earned 60
    // keeps 60.
    if (xp < requirement && (isTutorialFlow || playerLevel == 1)) return requirement;
    return xp;
}

std::map<std::string, int32_t> LevelRewards::GetDupsWon(int32_t chapterIndex) {
    std::map<std::string, int32_t> dups;
    // Tested before the table is fetched, so a run of 899 seconds returns an empty map even for a
    // chapter without a reward table, where one of 900 seconds would throw.
    if (_timerSystem->GetCurrentTimeInSeconds() < MinimumSecondsForDups) return dups;
    const auto& rewards = RewardsOf(chapterIndex);
    auto chance = platform::RandomFactory::NewDefault();
    const std::pair<const char*, const GearDuplicateReward*> rarities[] = {
        {"common", &rewards.commonDups}, {"uncommon", &rewards.uncommonDups}, {"rare", &rewards.rareDups}, {"epic", &rewards.epicDups}};
    for (const auto& [rarity, reward] : rarities) {
        // Each rarity has its own roll against its own weight, so the weights need not add up to 1
        // and one run can win several rarities. A weight of 0 drops nothing, and 1 drops whenever
        // the count is positive.
        if (chance.NextDouble() >= reward->chanceWeight) continue;
        // The upper bound of an integer range is exclusive, hence the 1 added: a range of 1 to 3
        // can yield 1, 2 or 3.
        const int32_t count = platform::Random::Range(reward->minRange, reward->maxRange + 1);
        // The map sorts its keys as text, so a caller that walks it meets "epic" before "rare" and
        // "uncommon" last.
        if (count > 0) dups[rarity] = count;
    }
    return dups;
}

}  // namespace quorvex

/*
 * Answers lookups on the score, trial reward and map tier data, and lists the fields of these
 * types by name for the platform. Lookups with an index outside the data give a neutral value
 * instead of failing: a multiplier of 1 or an empty reward. A trial reward is found in two steps,
 * first the entry for the trial, then the reward for the difficulty within it.
 */
#include "Level/Run/Rewards/ScoreConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Ties each name to its member. A member added to the struct needs a line here too, or it stays
// out of the description.
void EnemyTypeScoring::DescribeFields(platform::Fields<EnemyTypeScoring>& fields) {
    fields.Add("basicEnemyPoints", &EnemyTypeScoring::basicEnemyPoints)
        .Add("eliteEnemyPoints", &EnemyTypeScoring::eliteEnemyPoints)
        .Add("bossEnemyPoints", &EnemyTypeScoring::bossEnemyPoints);
}

// With three multipliers, index 2 gives the last one, while 3 and -1 both give 1, which leaves a
// score unchanged when multiplied.
float ScoreConfiguration::GetChapterMultiplier(int32_t chapterIndex) const {
    if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= chapterMultipliers.size()) return 1;
    return chapterMultipliers[static_cast<size_t>(chapterIndex)];
}

void ScoreConfiguration::DescribeFields(platform::Fields<ScoreConfiguration>& fields) {
    using C = ScoreConfiguration;
    // The first entry is itself a struct with its own DescribeFields, so its three point values
    // are listed there and not here.
    fields.Add("enemyTypeScoring", &C::enemyTypeScoring)
        .Add("chapterMultipliers", &C::chapterMultipliers)
        .Add("noReviveBonusPoints", &C::noReviveBonusPoints)
        .Add("evolutionBonusPoints", &C::evolutionBonusPoints)
        .Add("completeChapterPoints", &C::completeChapterPoints)
        .Add("completeChapterRequirementPoints", &C::completeChapterRequirementPoints)
        .Add("onSelectingPowerupPoints", &C::onSelectingPowerupPoints);
}

// Returns a reference to a member, valid as long as this object lives and its entry stays in
// place.
const TrialReward& TrialDifficultyRewards::GetRewardByDifficulty(TrialDifficulty difficulty) const {
    if (difficulty == TrialDifficulty::Hard) return hardReward;
    if (difficulty == TrialDifficulty::Medium) return mediumReward;
    return easyReward;
}

void TrialDifficultyRewards::DescribeFields(platform::Fields<TrialDifficultyRewards>& fields) {
    fields.Add("easyReward", &TrialDifficultyRewards::easyReward)
        .Add("mediumReward", &TrialDifficultyRewards::mediumReward)
        .Add("hardReward", &TrialDifficultyRewards::hardReward);
}

// Returns a copy, so that an empty reward can stand in for a missing entry and the caller holds
// nothing that points into the dictionary.
TrialReward TrialRewardConfiguration::GetTrialReward(int32_t trialIndex, TrialDifficulty difficulty) const {
    // Asked first so that the lookup below runs on an existing key.
    if (!trialRewards.ContainsKey(trialIndex)) return {};
    return trialRewards.At(trialIndex).GetRewardByDifficulty(difficulty);
}

void TrialRewardConfiguration::DescribeFields(platform::Fields<TrialRewardConfiguration>& fields) {
    fields.Add("trialRewards", &TrialRewardConfiguration::trialRewards);
}

void RaidModifierSettings::DescribeFields(platform::Fields<RaidModifierSettings>& fields) {
    fields.Add("vignette", &RaidModifierSettings::vignette)
        .Add("doubleBosses", &RaidModifierSettings::doubleBosses)
        .Add("tougherEnemies", &RaidModifierSettings::tougherEnemies)
        .Add("tripleEliteSpawning", &RaidModifierSettings::tripleEliteSpawning)
        .Add("doubleEnemySpawning", &RaidModifierSettings::doubleEnemySpawning);
}

// Three consecutive trial indexes share one map, counted from 1: indexes 0 to 2 give map 1 and 3
// to 5 give map 2. Index 5 on Medium is 5 / 3 + 1 = 2, so "2-silver".
std::string TrialsConfiguration::GetMapTierKey(int32_t trialChapterIndex, TrialDifficulty difficulty) {
    // Values other than Hard and Medium fall to "wood", in line with the easy reward in
    // GetRewardByDifficulty.
    const char* tier = difficulty == TrialDifficulty::Hard ? "gold" : difficulty == TrialDifficulty::Medium ? "silver" : "wood";
    return std::to_string(trialChapterIndex / 3 + 1) + "-" + tier;
}

void TrialsConfiguration::DescribeFields(platform::Fields<TrialsConfiguration>& fields) {
    fields.Add("mapTierModifiers", &TrialsConfiguration::mapTierModifiers);
}

// Registers the three asset classes. The plain structs are not registered; they appear as the
// values and members inside those assets.
PLATFORM_REGISTER_TYPE(ScoreConfiguration)
PLATFORM_REGISTER_TYPE(TrialRewardConfiguration)
PLATFORM_REGISTER_TYPE(TrialsConfiguration)

}  // namespace quorvex

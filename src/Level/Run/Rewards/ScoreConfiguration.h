/*
 * Holds tunable data for scoring, trial rewards and trial modifiers in three asset classes, with
 * small structs for the parts nested inside them. The members are public and start at zero, false
 * or empty, so an asset that sets nothing adds no points and switches no modifier on. Const
 * methods pick values out of this data, and static DescribeFields functions name the fields for
 * the platform.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

#include "Data/Level/TrialDifficulty.h"
#include "Data/Level/TrialReward.h"

namespace platform {
// Declared but not defined here, which suffices for the reference parameters below and spares
// includers the full header. Code that calls Add must include platform/scene/Fields.h.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct EnemyTypeScoring {
    int32_t basicEnemyPoints = 0;
    int32_t eliteEnemyPoints = 0;
    int32_t bossEnemyPoints = 0;

    // Static because it describes the type and needs no instance.
    static void DescribeFields(platform::Fields<EnemyTypeScoring>& fields);
};

class ScoreConfiguration : public platform::DataAsset {
public:
    EnemyTypeScoring enemyTypeScoring;
    // By zero-based chapter index.
    std::vector<float> chapterMultipliers;
    // The points are whole numbers while the chapter multipliers are floats, so code that combines
    // the two has to decide how to round.
    int32_t noReviveBonusPoints = 0;
    int32_t evolutionBonusPoints = 0;
    int32_t completeChapterPoints = 0;
    int32_t completeChapterRequirementPoints = 0;
    int32_t onSelectingPowerupPoints = 0;

    // 1 outside the table.
    float GetChapterMultiplier(int32_t chapterIndex) const;

    static void DescribeFields(platform::Fields<ScoreConfiguration>& fields);
};

struct TrialDifficultyRewards {
    TrialReward easyReward;
    TrialReward mediumReward;
    TrialReward hardReward;

    // Easy for every value but Medium and Hard.
    const TrialReward& GetRewardByDifficulty(TrialDifficulty difficulty) const;
    static void DescribeFields(platform::Fields<TrialDifficultyRewards>& fields);
};

class TrialRewardConfiguration : public platform::DataAsset {
public:
    // Keyed by trial index, so gaps are allowed, unlike the chapter multipliers, where position is
    // the index.
    platform::SerializableDictionary<int32_t, TrialDifficultyRewards> trialRewards;

    // All zero for a trial index without an entry.
    TrialReward GetTrialReward(int32_t trialIndex, TrialDifficulty difficulty) const;

    static void DescribeFields(platform::Fields<TrialRewardConfiguration>& fields);
};

// The flags are independent of one another, so one tier can switch on several at once.
struct RaidModifierSettings {
    bool vignette = false;
    bool doubleBosses = false;
    bool tougherEnemies = false;
    bool tripleEliteSpawning = false;
    bool doubleEnemySpawning = false;

    static void DescribeFields(platform::Fields<RaidModifierSettings>& fields);
};

// Trial modifiers by map tier: the map number, "-" and "wood", "silver" or "gold" ("2-silver").
class TrialsConfiguration : public platform::DataAsset {
public:
    // Keys have to match the text from GetMapTierKey exactly, including the lower-case tier word.
    platform::SerializableDictionary<std::string, RaidModifierSettings> mapTierModifiers;

    // Builds just the key; whether the dictionary has an entry for it is for the caller to check.
    static std::string GetMapTierKey(int32_t trialChapterIndex, TrialDifficulty difficulty);

    static void DescribeFields(platform::Fields<TrialsConfiguration>& fields);
};

}  // namespace quorvex

#pragma once

#include <cstdint>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct ValueRange {
    int32_t min = 0;
    int32_t max = 0;

    static void DescribeFields(platform::Fields<ValueRange>& fields);
};

struct EnemyAddedData {
    float healthMultiplier = 1;
    float atkMultiplier = 1;

    bool operator==(const EnemyAddedData&) const = default;
    static void DescribeFields(platform::Fields<EnemyAddedData>& fields);
};

using WaveThresholds = platform::SerializableDictionary<int32_t, EnemyAddedData>;

// Coin ranges, the health pickup's size and the enemy multipliers of one chapter by wave.
class ChapterValueMultiplierConfiguration : public platform::DataAsset {
public:
    ValueRange coinsRange;
    // Percent of the maximum health a health pickup restores.
    int32_t healthPercentage = 1;
    ValueRange luckyChestCoinsRange;
    WaveThresholds meleeWaveThresholds;
    WaveThresholds rangeWaveThresholds;
    WaveThresholds eliteWaveThresholds;
    // The elite thresholds serve while this is empty.
    WaveThresholds bossWaveThresholds;

    EnemyAddedData GetMeleeMultiplierForWave(int32_t wave) const;
    EnemyAddedData GetRangeMultiplierForWave(int32_t wave) const;
    EnemyAddedData GetEliteMultiplierForWave(int32_t wave) const;
    EnemyAddedData GetBossMultiplierForWave(int32_t wave) const;

    // A key holds for the waves below it down to the next lower key; the largest key also
    // serves every wave at or above it.
    static EnemyAddedData GetMultiplierForWave(const WaveThresholds& thresholds, int32_t wave);
    static EnemyAddedData GetDefaultMultiplier() { return {}; }

    static void DescribeFields(platform::Fields<ChapterValueMultiplierConfiguration>& fields);
};

}  // namespace quorvex

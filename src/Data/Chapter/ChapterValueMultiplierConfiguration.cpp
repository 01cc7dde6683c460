/*
 * Picks the health and attack multipliers of an enemy for a given wave. The getters for melee,
 * range, elite and boss enemies each choose a threshold table and leave the search to
 * GetMultiplierForWave. The remaining code exposes the tables and ranges to the field system.
 */
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"

#include <optional>

#include "platform/scene/Fields.h"

namespace quorvex {

void ValueRange::DescribeFields(platform::Fields<ValueRange>& fields) {
    fields.Add("min", &ValueRange::min).Add("max", &ValueRange::max);
}

void EnemyAddedData::DescribeFields(platform::Fields<EnemyAddedData>& fields) {
    fields.Add("healthMultiplier", &EnemyAddedData::healthMultiplier).Add("atkMultiplier", &EnemyAddedData::atkMultiplier);
}

// With keys 5, 10 and 20, wave 3 uses the entry of 5, wave 5 already uses that of 10, and wave 20
// or later uses that of 20.
EnemyAddedData ChapterValueMultiplierConfiguration::GetMultiplierForWave(const WaveThresholds& thresholds, int32_t wave) {
    // Has to come first, because the fallback index 0 below needs at least one entry. The default
    // multipliers are both 1.
    if (thresholds.Count() == 0) return GetDefaultMultiplier();
    std::optional<size_t> above;
    size_t largest = 0;
    const auto& keys = thresholds.Keys();
    // One pass finds the smallest key above the wave and the largest key overall, so the keys may
    // be stored in any order.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] > wave && (!above || keys[i] < keys[*above])) above = i;
        if (keys[i] > keys[largest]) largest = i;
    }
    // Relies on Keys and Values being parallel, with the same index for both halves of an entry.
    return thresholds.Values()[above.value_or(largest)];
}

EnemyAddedData ChapterValueMultiplierConfiguration::GetMeleeMultiplierForWave(int32_t wave) const {
    return GetMultiplierForWave(meleeWaveThresholds, wave);
}

EnemyAddedData ChapterValueMultiplierConfiguration::GetRangeMultiplierForWave(int32_t wave) const {
    return GetMultiplierForWave(rangeWaveThresholds, wave);
}

EnemyAddedData ChapterValueMultiplierConfiguration::GetEliteMultiplierForWave(int32_t wave) const {
    return GetMultiplierForWave(eliteWaveThresholds, wave);
}

EnemyAddedData ChapterValueMultiplierConfiguration::GetBossMultiplierForWave(int32_t wave) const {
    // Chooses between whole tables: a single boss entry is enough to serve every wave, with no
    // elite entries mixed in. If both are empty, the multipliers are 1.
    return GetMultiplierForWave(bossWaveThresholds.Count() > 0 ? bossWaveThresholds : eliteWaveThresholds, wave);
}

void ChapterValueMultiplierConfiguration::DescribeFields(platform::Fields<ChapterValueMultiplierConfiguration>& fields) {
    using C = ChapterValueMultiplierConfiguration;
    fields.Add("coinsRange", &C::coinsRange)
        .Add("healthPercentage", &C::healthPercentage)
        .Add("luckyChestCoinsRange", &C::luckyChestCoinsRange)
        .Add("meleeWaveThresholds", &C::meleeWaveThresholds)
        .Add("rangeWaveThresholds", &C::rangeWaveThresholds)
        .Add("eliteWaveThresholds", &C::eliteWaveThresholds)
        .Add("bossWaveThresholds", &C::bossWaveThresholds);
}

PLATFORM_REGISTER_TYPE(ChapterValueMultiplierConfiguration)

}  // namespace quorvex

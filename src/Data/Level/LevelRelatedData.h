#pragma once

#include <cstdint>

namespace quorvex {

// The level's side of a running level's saved state.
struct LevelRelatedData {
    int32_t currentCoinCount = 0;
    int32_t currentEnemyKillCount = 0;
    int32_t basicEnemyKillCount = 0;
    int32_t eliteEnemyKillCount = 0;
    int32_t bossEnemyKillCount = 0;
    int32_t secondsThreshold = 0;
    // Milliseconds since the Unix epoch.
    int64_t lastTimeDropChestSpawned = 0;
    bool isTrial = false;
    int32_t chapterCached = 0;
    // A TrialDifficulty value; kept as the raw byte so that a stored value above Hard survives.
    uint8_t currentTrialDifficulty = 0;
    int32_t currentChapter = 0;
    bool raidVignette = false;
    bool raidDoubleBosses = false;
    bool raidTougherEnemies = false;
    bool raidTripleEnemySpawning = false;
    bool raidDoubleEnemySpawning = false;
    // The wave a resumed level starts at, written when a wave ends and read only on resuming; the
    // running level's wave is the wave system's.
    int32_t currentWave = 0;

    int32_t GetTotalEnemyKillCount() const;
    void UpdateLegacyKillCount();

    bool operator==(const LevelRelatedData&) const = default;
};

}  // namespace quorvex

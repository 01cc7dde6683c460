/*
 * Numbers the spawn events: three wave sizes, one or two elites, and a large wave with an elite.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class SpawnEventType : int32_t {
    SmallEnemyWave = 0,
    MediumEnemyWave = 1,
    LargeEnemyWave = 2,
    OneElite = 3,
    TwoElites = 4,
    LargeWavePlusElite = 5,
};

}  // namespace quorvex

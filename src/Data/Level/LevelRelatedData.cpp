#include "Data/Level/LevelRelatedData.h"

namespace quorvex {

int32_t LevelRelatedData::GetTotalEnemyKillCount() const {
    // Counters wrap like the 32-bit integers they are instead of overflowing.
    uint32_t total = static_cast<uint32_t>(basicEnemyKillCount) + static_cast<uint32_t>(eliteEnemyKillCount) +
                     static_cast<uint32_t>(bossEnemyKillCount);
    return static_cast<int32_t>(total);
}

void LevelRelatedData::UpdateLegacyKillCount() { currentEnemyKillCount = GetTotalEnemyKillCount(); }

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Enemies/BossData.h"
#include "Data/Enemies/EnemySpawnType.h"
#include "Data/Enemies/SwarmSpawnData.h"
#include "Data/Level/TimeInterval.h"
#include "Data/Chapter/BaseValuesConfiguration.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct EnemyGroupData {
    EnemySpawnType spawnType = EnemySpawnType::CircleAroundScreen;
    // Whole seconds after the wave's start.
    TimeInterval spawnTime;
    // Enemy id to number of enemies.
    platform::SerializableDictionary<std::string, int32_t> enemyIds;

    static void DescribeFields(platform::Fields<EnemyGroupData>& fields);
};

struct BossSpawnData {
    std::string bossId;
    TimeInterval spawnTime;
    // Handed whole to the boss; the enemy system reads its name key, placement and border flag.
    BossData bossData;

    static void DescribeFields(platform::Fields<BossSpawnData>& fields);
};

struct ChapterWaveData {
    std::vector<EnemyGroupData> enemyGroups;
    std::vector<BossSpawnData> bossSpawnList;
    std::vector<SwarmSpawnData> swarmSpawnList;
    // No power-up choice follows the wave.
    bool unrewardableWave = false;

    static void DescribeFields(platform::Fields<ChapterWaveData>& fields);
};

// One chapter's waves: wave n is element n - 1.
class EnemySpawnConfiguration : public platform::DataAsset {
public:
    std::string chapterId;
    platform::ObjectRef<BaseValuesConfiguration> baseValuesConfiguration;
    std::vector<ChapterWaveData> chapterWaves;

    static void DescribeFields(platform::Fields<EnemySpawnConfiguration>& fields);
};

}  // namespace quorvex

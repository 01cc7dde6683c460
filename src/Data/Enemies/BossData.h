#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Enemies/RangeAttackData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

enum class BossBehaviourState : int32_t {
    Idle = 0,
    WalkTowardPlayer = 1,
    WalkFurtherFromPlayer = 2,
    WalkRandom = 3,
    WalkToCenter = 4,
    PrepareToRangedAttack = 5,
    RangedAttack = 6,
    PrepareToDash = 7,
    Dash = 8,
    EnemySpawning = 9,
};

std::string ToString(BossBehaviourState value);

enum class EnemyBossSpawning : int32_t {
    Random = 0,
    OnPlayer = 1,
};

std::string ToString(EnemyBossSpawning value);

// One step of a boss's list.
struct BossBehaviourData {
    BossBehaviourState bossBehaviourState = BossBehaviourState::Idle;
    // Gameplay seconds.
    float behaviourTimeSpan = 0.0f;
    int32_t minEnemiesSpawn = 0;
    int32_t maxEnemiesSpawn = 0;
    std::string enemySpawnId;

    static void DescribeFields(platform::Fields<BossBehaviourData>& fields);
};

// Distances from the boss's position to the edges of its body.
struct BossLimitsData {
    float yTop = 0.0f;
    float yBottom = 0.0f;
    float xLeft = 0.0f;
    float xRight = 0.0f;

    static void DescribeFields(platform::Fields<BossLimitsData>& fields);
};

// How far the melee box reaches from the boss's position.
struct AttackBoundsOffset {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    static void DescribeFields(platform::Fields<AttackBoundsOffset>& fields);
};

// Where the boss is placed when it is spawned.
struct SpawnData {
    EnemyBossSpawning bossSpawning = EnemyBossSpawning::Random;
    float offscreenSpawnYOffset = 0.0f;
    float borderPadding = 0.0f;

    static void DescribeFields(platform::Fields<SpawnData>& fields);
};

// The patterns of one ranged attack, started together.
struct ListOfRangedAttackStateData {
    std::vector<RangeAttackData> listRangeAttackData;

    static void DescribeFields(platform::Fields<ListOfRangedAttackStateData>& fields);
};

// One boss's editor data, part of its wave entry.
struct BossData {
    std::string localizationBossNameKey;
    SpawnData spawnData;
    bool shouldSpawnBorder = false;
    BossLimitsData limitsFromBorder;
    AttackBoundsOffset attackBoundsOffset;
    std::vector<BossBehaviourData> bossBehaviourStates;
    // One entry per ranged-attack step in turn, wrapping around.
    std::vector<ListOfRangedAttackStateData> rangedAttackData;

    static void DescribeFields(platform::Fields<BossData>& fields);
};

}  // namespace quorvex

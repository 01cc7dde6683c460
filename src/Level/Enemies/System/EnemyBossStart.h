#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Enemies/BossData.h"
#include "Data/Gear/ElementType.h"
#include "Data/Level/LevelType.h"
#include "Level/Enemies/System/EnemySystem.h"

namespace quorvex {

class EnemyBehaviourBoss;
class EnemyBossBorder;

// The bosses of the enemy system's active wave: each at its time, the field cleared for it, kept
// with the player inside its arena (a border of its own, else the map), and after its death the
// reward, the spawning again and the enemy system's boss-defeated event. It works on the wave and
// the enemies of the enemy system that holds it.
class EnemyBossStart {
public:
    explicit EnemyBossStart(EnemySystem& enemies);
    EnemyBossStart(const EnemyBossStart&) = delete;
    EnemyBossStart& operator=(const EnemyBossStart&) = delete;

    platform::Task<> Start(platform::CancellationToken cancellationToken);
    bool IsBossFightActive() const { return _isBossFightActive; }
    void OnBossIntroFinished(EnemyBehaviourBoss* boss);

private:
    // Null when the template is not loaded or is no boss.
    platform::Task<EnemyBehaviourBoss*> SpawnBoss(std::string bossId);
    const EnemySpawnConfiguration* GetWaveSpawnConfig() const;
    BossBorderData GetMapArena() const;
    EnemyBossBorder* CreateBossBorder(LevelType levelType, ElementType element, EnemyBehaviourBoss& boss,
                                      platform::CancellationToken token);
    void SetBorderPosition(EnemyBossBorder& border, LevelType levelType);
    float ChangeBossSpawnLocation(const BossBorderData& arena, EnemyBehaviourBoss& boss, LevelType levelType,
                                  const SpawnData& spawnData);
    // The boss keeps to its arena, so the player is kept there too while the fight lasts.
    void HoldPlayerInsideArena(const BossBorderData& arena, LevelType levelType);
    void ConfigureBoss(EnemyBehaviourBoss& boss);
    // The reward drops only for a boss that was there and not the level's last.
    void OnBossDeath(platform::ObjectRef<EnemyBossBorder> border, platform::CancellationToken token,
                     platform::Vector3 bossPosition, bool dropsReward);

    EnemySystem& _enemies;
    const EnemySystem::Dependencies& _deps;
    bool _isBossFightActive = false;
    platform::ObjectRef<EnemyBehaviourBoss> _enemyBehaviourBoss;
    platform::Subscription _bossIntroSubscription;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"

namespace quorvex {

class RangedEnemyConfiguration;
struct RangedEnemyData;

// The small decisions the registry makes for every spawn request.
class EnemySpawnRules {
public:
    static constexpr int32_t NewBehavioursBuild = 93;
    static constexpr float EnemyDespawnDistance = 10.0f;
    static constexpr int32_t FtueSpawnMultiplier = 3;
    static constexpr float FtueAttackMultiplier = 20.0f;

    // Ids whose template carries an old and a new behaviour.
    static bool HasTwoBehaviours(const std::string& enemyId);
    // The first-match tutorial triples every group in its wave.
    static int32_t SpawnCount(int32_t count, int32_t wave, bool wave3Mode, bool wave5Mode);
    // Half of every ten enemies of the tutorial wave are buffed: "pigman" only, in wave 5.
    static bool IsFtueBuffed(int32_t wave, bool wave3Mode, bool wave5Mode, const std::string& enemyId,
                             int32_t enemyIndex);
    // |dx| + |dy| beyond the despawn distance.
    static bool IsStray(platform::Vector2 enemy, platform::Vector2 player);
    // Null, with an error line, when a ranged id has no projectile data.
    static const RangedEnemyData* FindRangedData(const RangedEnemyConfiguration* configuration,
                                                 const std::string& enemyId);

    // Whether the app's build predates the new behaviours. A build that is not a decimal
    // integer counts as new, with one warning per reader.
    bool ShouldUseOldBehaviour(const std::string& build);

private:
    bool _warnedAboutBuild = false;
};

}  // namespace quorvex

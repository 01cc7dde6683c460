#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/EnemySlimePuddle.h"

namespace quorvex {

// The small slime: a melee enemy that, while active, lays a puddle at its feet at random
// gameplay intervals. Its puddles are its own pool: a dried-up one is laid again before a new
// one is made, so the list stops growing at the number that can be wet at once.
class EnemyBehaviourSlime : public EnemyBehaviourMelee {
public:
    platform::SerializableDictionary<ElementType, platform::ObjectRef<EnemySlimePuddle>> _slimePaddlesPrefab;

    platform::Task<> ThrowPaddles(platform::CancellationToken cancellationToken);
    // The last dried-up puddle of the list, or a new one, laid at the slime's position.
    EnemySlimePuddle* SpawnOrReuseSlimePaddle();
    const std::vector<platform::ObjectRef<EnemySlimePuddle>>& GetSlimePaddles() const { return _slimePaddles; }

    static void DescribeFields(platform::Fields<EnemyBehaviourSlime>& fields);

protected:
    void OnStart() override;

private:
    std::vector<platform::ObjectRef<EnemySlimePuddle>> _slimePaddles;
};

// The big slime: a melee enemy that splits into four slimes where it dies.
class EnemyBehaviourSlimeElite : public EnemyBehaviourMelee {
public:
    static constexpr int32_t SplitCount = 4;
    static constexpr const char* SplitEnemyId = "slime";

    platform::Task<> DoEnemyDying(platform::CancellationToken token) override;

    static void DescribeFields(platform::Fields<EnemyBehaviourSlimeElite>& fields);
};

}  // namespace quorvex

#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

namespace quorvex {

// A melee enemy that splits when killed: its split animation plays, two one-heads appear at its
// slots, then its own death animation plays.
class EnemyBehaviourTwoHead : public EnemyBehaviourMelee {
public:
    static constexpr const char* HalfEnemyId = "onehead";

    platform::SerializableDictionary<ElementType, platform::ObjectRef<platform::TimelineAsset>> _splitTimeLine;
    platform::ObjectRef<platform::Transform> _enemyHalfSpawnSlot1;
    platform::ObjectRef<platform::Transform> _enemyHalfSpawnSlot2;

    platform::Task<> DoEnemyDyingAnimation(platform::CancellationToken token) override;
    platform::Task<> PlayDeathTimeline(platform::CancellationToken token);
    // Asks the enemy system for the halves in the background.
    void SpawnHalves();

    static void DescribeFields(platform::Fields<EnemyBehaviourTwoHead>& fields);

private:
    platform::Task<> SpawnHalvesAt(platform::Vector3 first, platform::Vector3 second);
};

}  // namespace quorvex

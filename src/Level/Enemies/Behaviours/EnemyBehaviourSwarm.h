#pragma once

#include <string>

#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"

#include "Data/BakedDropType.h"
#include "Data/Enemies/SwarmSpawnData.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/Sprites/SpriteAnimation.h"

namespace quorvex {

// A member of a flying swarm. Every member follows its own copy of the swarm's anchor at a fixed
// offset; the anchor homes in on the player until it is close, then flies straight on and the
// member leaves the level without loot.
class EnemyBehaviourSwarm : public EnemyBehaviourBase {
public:
    static constexpr float LockDistance = 2.0f;
    static constexpr float DistanceToLeave = 9.0f;

    platform::ObjectRef<SpriteAnimation> _spriteAnimationComponent;
    platform::SerializableDictionary<BakedDropType, float> _glomiteDropChances;

    // Readies the member for a swarm, on creation and on every reuse.
    void InjectSwarmData(platform::Vector3 anchorStartPosition, platform::Vector3 localOffset, float speedOverride,
                         SwarmSpawnType spawnType);
    // The members face the way they fly in from.
    void FlipEnemy(SwarmSpawnType spawnType);
    void PlayWalkAnimationIfNeeded();
    std::string GetAnimationNameFromElementType() const;
    void DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                         platform::CancellationToken token) override;
    const platform::SerializableDictionary<BakedDropType, float>& GetEnemyGlomiteDropChances() const {
        return _glomiteDropChances;
    }
    // Only a member shot down drops loot.
    bool IsDropAvailable() const { return _shouldDrop; }
    bool IsHeadingLocked() const { return _lockedDirection; }
    platform::Vector2 GetLockedDirection() const { return _direction; }
    platform::Vector3 GetAnchor() const { return _anchor; }

    static void DescribeFields(platform::Fields<EnemyBehaviourSwarm>& fields);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    platform::Vector3 _anchor;
    platform::Vector3 _offset;
    platform::Vector2 _direction;
    bool _lockedDirection = false;
    bool _isDying = false;
    float _distanceAfterLock = 0.0f;
    bool _shouldDrop = false;
};

}  // namespace quorvex

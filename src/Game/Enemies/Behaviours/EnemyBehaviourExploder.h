#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/TimelineAsset.h"

#include "Game/Enemies/Behaviours/EnemyBehaviourRegular.h"

namespace quorvex {

// Walks at the configured speed, attacks once when the player comes close, then kills itself;
// whatever kills it, it dies through its explosion timeline.
class EnemyBehaviourExploder : public EnemyBehaviourRegular {
public:
    platform::SerializableDictionary<ElementType, platform::ObjectRef<platform::TimelineAsset>> _explosionTimelineAsset;

    void SetEnemySpeed(float) override {}
    void ResetForReuse(ElementType elementType) override;
    void DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) override;
    platform::Task<> DoEnemyDyingAnimation(platform::CancellationToken token) override;
    platform::Task<> WaitForExplosionAndDespawn(platform::CancellationToken token);
    bool HasExploded() const { return _hasExploded; }

    static void DescribeFields(platform::Fields<EnemyBehaviourExploder>& fields);

protected:
    void OnStart() override;

private:
    bool _hasExploded = false;
};

}  // namespace quorvex

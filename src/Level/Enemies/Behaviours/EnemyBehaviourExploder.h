#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/TimelineAsset.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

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
    bool IsSwollen() const { return _isSwollen; }

    static void DescribeFields(platform::Fields<EnemyBehaviourExploder>& fields);

protected:
    void OnStart() override;

private:
    void SwellIntoBlast();
    void RestoreBody();

    bool _hasExploded = false;
    bool _isSwollen = false;
    platform::Vector2 _restSize;
    platform::Vector2 _restOffset;
};

}  // namespace quorvex

#pragma once

#include <functional>

#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/Boss/IBossProjectileOwner.h"

namespace platform {
class Sprite;
class SpriteRenderer;
class Transform;
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class IGameplayFreezeService;

// The marker of a sky strike: green while it follows the player, red once its place is locked.
// The boss pools it; the sky shot falls onto it and then despawns it.
class EnemyBossTarget : public platform::Component, public IBossSkyTarget {
public:
    using GetPlayerTransform = std::function<platform::ObjectRef<platform::Transform>()>;
    using OnDespawn = std::function<void(EnemyBossTarget* target)>;

    platform::ObjectRef<platform::Sprite> _redTarget;
    platform::ObjectRef<platform::Sprite> _greenTarget;
    // Shows the marker's look.
    platform::ObjectRef<platform::SpriteRenderer> _targetRenderer;

    void Inject(GetPlayerTransform getPlayerTransform, OnDespawn onDespawn,
                IGameplayFreezeService* gameplayFreezeService);
    // Speeds are world units per gameplay second over the elapsed share of duration.
    platform::Task<> FollowThePlayer(float duration, platform::AnimationCurve followSpeedCurve,
                                     platform::CancellationToken token);
    void Despawn() override;
    platform::Component* GetTargetComponent() override { return this; }
    float GetGameplayDeltaTime() const;
    bool IsLocked() const { return _isLocked; }

    static void DescribeFields(platform::Fields<EnemyBossTarget>& fields);

private:
    void Show(bool locked);

    GetPlayerTransform _getPlayerTransform;
    OnDespawn _onDespawn;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
    bool _isLocked = false;
};

}  // namespace quorvex

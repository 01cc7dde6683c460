#pragma once

#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

namespace quorvex {

// The pig-man's spike: a hit area that is a trigger only while its thrust plays.
class PigManSpike : public platform::Component {
public:
    platform::ObjectRef<platform::Collider2D> _collider2D;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _attackAnimation;

    void SetDmgValue(float value) { _dmgValue = value; }
    float GetDmgValue() const { return _dmgValue; }
    platform::Task<> PlayAttackAnimation(platform::CancellationToken token);
    void CancelAttackAnimation();

    static void DescribeFields(platform::Fields<PigManSpike>& fields);

protected:
    void OnCreate() override;

private:
    float _dmgValue = 0.0f;
};

// The elite melee enemy: each attack also aims its spike at the player and thrusts it.
class EnemyBehaviourPigManElite : public EnemyBehaviourMelee {
public:
    static constexpr float SpikeDelay = 0.3f;

    platform::ObjectRef<platform::Body2D> _rigidbody;
    platform::ObjectRef<PigManSpike> _pigManSpike;

    void DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) override;
    void ResetForReuse(ElementType elementType) override;
    void FlipSpike();
    void RotateSpikeTowardPlayer();
    platform::Task<> PlaySpikeAnimation(platform::CancellationToken token);
    void CancelSpikeAnimation();
    bool IsSpikeAnimationPlaying() const { return _isSpikeAnimationPlaying; }

    static void DescribeFields(platform::Fields<EnemyBehaviourPigManElite>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // The spike hurts with the attack the enemy system scaled for this spawn.
    void OnEnemyDataSet() override;

private:
    bool _isSpikeAnimationPlaying = false;
};

}  // namespace quorvex

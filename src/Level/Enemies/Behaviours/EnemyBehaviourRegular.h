#pragma once

#include <string>

#include <cstdint>

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"

#include "Data/BakedDropType.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/Sprites/SpriteAnimation.h"

namespace quorvex {

struct RegularAnimationData {
    platform::ObjectRef<platform::TimelineAsset> attackAnimation;

    static void DescribeFields(platform::Fields<RegularAnimationData>& fields);
};

enum class EnemyDeathAnimation : int32_t {
    Default = 0,
    Abduction = 1,
};

// Every ordinary enemy: walks at the player, attacks while the player is inside its attack
// rectangle, dies through a death animation; reacts to the status effects.
class EnemyBehaviourRegular : public EnemyBehaviourBase {
public:
    enum class State : int32_t {
        Walking = 0,
        Attacking = 1,
        Dying = 2,
        Paused = 3,
    };

    // Distances from the enemy's position to the edges of its attack rectangle.
    struct AttackLimits {
        float yTop = 0.5f;
        float yBottom = 0.5f;
        float xLeft = 0.5f;
        float xRight = 0.5f;

        static void DescribeFields(platform::Fields<AttackLimits>& fields);
    };

    EnemyBehaviourRegular() = default;
    EnemyBehaviourRegular(const EnemyBehaviourRegular& other) = default;

    platform::ObjectRef<SpriteAnimation> _spriteAnimationComponent;
    platform::AnimationCurve _xAbductionCurve;
    // Upward offset per frame in hundredths of a unit.
    platform::AnimationCurve _yAbductionCurve;
    platform::SerializableDictionary<BakedDropType, float> _glomiteDropChances;
    float _attackRange = 0.0f;
    AttackLimits _attackLimits;
    platform::SerializableDictionary<ElementType, RegularAnimationData> _regularAnimationData;
    EnemyDeathAnimation _enemyDeathAnimation = EnemyDeathAnimation::Default;

    void DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                         platform::CancellationToken token) override;
    platform::Task<> DealDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan, bool isElectricalHit,
                                        platform::CancellationToken token) override;
    platform::Task<> DoEnemyStun(float timeSpan, platform::CancellationToken token) override;
    platform::Task<> DoEnemySlowdown(float slownessPercentage, platform::CancellationToken token,
                                     SlowdownData slowdownData) override;
    platform::Task<> UndoEnemySlowdown(platform::CancellationToken token, SlowdownData slowdownData) override;
    platform::Task<> DoEnemyPushBack(platform::AnimationCurve pushCurve, float speed, float time,
                                     platform::Vector3 pushOrigin, platform::CancellationToken token) override;
    platform::Task<> DoEnemyDyingAnimation(platform::CancellationToken token) override;
    void ResetForReuse(ElementType elementType) override;
    virtual void DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token);
    virtual void OnStateChanged(State state);

    void SetState(State state);
    void SetWalkingState() { SetState(State::Walking); }
    void SetPauseState();
    void UnPauseState();
    State GetCurrentState() const { return _state; }

    void DoEnemyWalking();
    void FlipEnemy();
    void OnEnemyTrigger(platform::Vector3 playerPosition);
    void PauseNonDeathAnimations();
    void ResumeNonDeathAnimations();
    std::string GetAnimationNameFromElementType() const;
    void UpdateLimits(const AttackLimits& limits) { _attackLimits = limits; }
    const platform::SerializableDictionary<BakedDropType, float>& GetEnemyGlomiteDropChances() const {
        return _glomiteDropChances;
    }
    EnemyDeathAnimation GetEnemyDeathAnimation() const { return _enemyDeathAnimation; }
    void SetEnemyDeathAnimation(EnemyDeathAnimation value) { _enemyDeathAnimation = value; }
    void SetShouldStopState(bool value) { _shouldStopState = value; }

    static void DescribeFields(platform::Fields<EnemyBehaviourRegular>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void DyingCheck();
    platform::Task<> RunSlowdown(float slownessPercentage, platform::CancellationToken token, SlowdownData data);
    platform::Task<> RunSpeedUp(platform::CancellationToken token, SlowdownData data);
    platform::CancellationToken RenewSlowdown();

    std::optional<platform::CancellationTokenSource> _slowdownCts;
    bool _shouldStopState = false;
    bool _isDirectorUsed = false;
    bool _isAnimationPausedByFreeze = false;
    State _state = State::Walking;
};

// The attack timeline's lunge is not simulated headless, so the strike itself moves the box
// collider onto the player for the first half of the timeline: the player's contact handling then
// takes each attack as one hit, and the collider is back in place before the next.
class EnemyBehaviourMelee : public EnemyBehaviourRegular {
public:
    void DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) override;
    void ResetForReuse(ElementType elementType) override;
    bool IsStriking() const { return _isStriking; }
    // Share of the way to the player that the strike's box travels.
    static constexpr float LungeReach = 0.75f;

    static void DescribeFields(platform::Fields<EnemyBehaviourMelee>& fields);

protected:
    void OnUpdate() override;
    void EndStrike();

private:
    bool _isStriking = false;
    platform::Vector2 _restColliderOffset;
};

// Walks at the configured one-head speed whatever speed the enemy system rolls.
class EnemyBehaviourOneHead : public EnemyBehaviourMelee {
public:
    void SetEnemySpeed(float) override {}

    static void DescribeFields(platform::Fields<EnemyBehaviourOneHead>& fields);

protected:
    void OnStart() override;
};

// On objects that carry two alternative behaviours: keeps one, discards the other.
class EnemyBehaviourSwitch : public platform::Component {
public:
    platform::ObjectRef<EnemyBehaviourBase> _oldBehaviour;
    platform::ObjectRef<EnemyBehaviourBase> _newBehaviour;

    EnemyBehaviourBase* SwitchBehaviour(bool shouldUseOldBehaviour);

    static void DescribeFields(platform::Fields<EnemyBehaviourSwitch>& fields);
};

}  // namespace quorvex

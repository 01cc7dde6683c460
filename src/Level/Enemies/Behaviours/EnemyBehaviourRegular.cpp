/*
 * Drives a walking enemy as a small state machine: each update turns it to the player, compares
 * the player's position with the attack rectangle, and then walks, strikes or waits for the death
 * effects to end. Stun, push-back, speed changes and damage over time run beside that loop as
 * coroutines and act on it through the state and the base speed. Paused stops the loop until
 * UnPauseState picks the next state. ResetForReuse puts a pooled enemy back to Walking. The melee
 * variant adds a collider lunge to each strike.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

#include "Data/Enemies/EnemyNames.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void EnemyBehaviourRegular::OnCreate() {
    EnemyBehaviourBase::OnCreate();
    _isAnimationPausedByFreeze = false;
}

void EnemyBehaviourRegular::OnStart() {
    EnemyBehaviourBase::OnStart();
    if (auto* director = _playableDirector.Get()) director->SetPlayableAsset(nullptr);
}

void EnemyBehaviourRegular::OnUpdate() {
    // The state at the start of the frame chooses the path. An enemy that was already dying only
    // gets the base update and the death check, while one that starts dying during this frame
    // reaches the same check through the switch below.
    const State s0 = _state;
    const bool frozen = IsGameplayFrozen();
    // Whatever its name suggests, _despawnEnemy has to be true for the enemy to be updated.
    if (s0 == State::Paused || !_despawnEnemy) return;
    EnemyBehaviourBase::OnUpdate();
    if (s0 == State::Dying) {
        ResumeNonDeathAnimations();
        DyingCheck();
        return;
    }
    FlipEnemy();
    OnEnemyTrigger(_currentPlayerPosition);
    // Read again because OnEnemyTrigger may just have changed it: a player who steps into the
    // rectangle is attacked in the same frame.
    const State s = _state;
    // A gameplay freeze stops walkers only; a strike or a death that has begun plays on.
    if (frozen && s != State::Attacking && s != State::Dying) {
        PauseNonDeathAnimations();
        return;
    }
    ResumeNonDeathAnimations();
    switch (s) {
        case State::Attacking:
            // The next strike starts only after the timeline of the last one has ended.
            if (!IfAnimationIsPlaying()) DoEnemyCombat(_playableDirector.Get(), GetLifeToken());
            break;
        case State::Walking:
            DoEnemyWalking();
            break;
        case State::Dying:
            DyingCheck();
            break;
        case State::Paused:
            break;
    }
}

// Waits for the death effect, which is either the timeline or the particles depending on
// _isDirectorUsed. It is asked again on each frame while the enemy is dying, so _shouldStopState,
// once set, is what keeps StartDying from being called again.
void EnemyBehaviourRegular::DyingCheck() {
    if (_isDirectorUsed) {
        if (platform::PlayableDirector::IsPlaying(_playableDirector)) return;
    } else if (auto* particles = _deathParticleSystem.Get(); particles && particles->isPlaying()) {
        return;
    }
    if (_shouldStopState) return;
    StartDying();
}

// The state changes in this code go through here, so an override of OnStateChanged hears of them.
// It is also called when the new state equals the old one.
void EnemyBehaviourRegular::SetState(State state) {
    _state = state;
    OnStateChanged(state);
}

void EnemyBehaviourRegular::OnStateChanged(State) {}

void EnemyBehaviourRegular::SetPauseState() {
    SetState(State::Paused);
    if (auto* director = _playableDirector.Get()) director->Pause();
}

// An enemy killed while it was held (stunned, pushed back) dies now rather than walking on with
// no health: nothing else would end it, and its wave would never end.
void EnemyBehaviourRegular::UnPauseState() {
    // The timeline was only paused, so it is stopped here: an interrupted strike is dropped, not
    // finished. If the player is still in reach, the next update starts a new one.
    if (auto* director = _playableDirector.Get()) director->Stop();
    SetState(IsEnemyDead() ? State::Dying : State::Walking);
}

void EnemyBehaviourRegular::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken) {
    if (_state != State::Attacking) return;
    if (auto* walk = _spriteAnimationComponent.Get()) walk->Stop();
    if (!director) throw platform::MissingReferenceException("The enemy attacks without a timeline player.");
    director->SetPlayableAsset(_regularAnimationData.At(_elementType).attackAnimation.Get());
    // Without wrapping or holding, the timeline stops at its end, which is what OnUpdate waits for
    // before the next strike.
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play();
}

void EnemyBehaviourRegular::OnEnemyTrigger(platform::Vector3 p) {
    // A dying enemy stays dying: walking or attacking again it would never die.
    if (_state == State::Dying) return;
    const platform::Vector3 pos = GetPosition();
    // The limits are distances from the enemy, and the edges count as inside. At (2, 1) with xLeft
    // 1, xRight 1.5 and both y limits 0.5, the rectangle spans x from 1 to 3.5 and y from 0.5 to
    // 1.5. Turning the enemy does not mirror it.
    const bool inside = p.x <= pos.x + _attackLimits.xRight && p.y <= pos.y + _attackLimits.yTop &&
                        p.x >= pos.x - _attackLimits.xLeft && p.y >= pos.y - _attackLimits.yBottom;
    // A strike that is playing runs to its end even if the player has left the rectangle.
    if (IfAnimationIsPlaying() && _state == State::Attacking) return;
    State next = _state;
    if (inside && _state != State::Attacking) next = State::Attacking;
    else if (!inside && _state != State::Walking && _state != State::Paused) next = State::Walking;
    // Keeps SetState and CancelAnimation to real changes; otherwise they would run on every frame.
    if (next == _state) return;
    SetState(next);
    CancelAnimation();
}

void EnemyBehaviourRegular::FlipEnemy() {
    if (_state == State::Paused) return;
    const std::optional<bool> playerOnRight = TryGetPlayerOnRight();
    // With no answer about the player's side, the enemy keeps its facing.
    if (!playerOnRight) return;
    auto* own = transform();
    platform::Vector3 scale = own->localScale();
    // The facing replaces the x scale instead of multiplying it, so any other width set on this
    // transform is lost; y and z are kept.
    scale.x = *playerOnRight ? 1.0f : -1.0f;
    own->SetLocalScale(scale);
}

// The enemy moves only on frames in which its walk animation already plays; otherwise this call
// just starts the animation. The random delay of up to 0.1 s keeps enemies that appear together
// from stepping in unison.
void EnemyBehaviourRegular::DoEnemyWalking() {
    if (GetLifeToken().IsCancellationRequested() || _state == State::Paused) {
        CancelAnimation();
        return;
    }
    auto* walk = _spriteAnimationComponent.Get();
    if (!walk) return;
    if (walk->IsPlaying()) {
        UpdateWalkingLogic();
        return;
    }
    walk->SetAnimationByName(GetAnimationNameFromElementType());
    walk->DelayedPlay(platform::Random::Range(0.0f, 0.1f));
}

// Acts once per freeze, guarded by the flag. The walk is stopped because DoEnemyWalking starts it
// again by itself, while the timeline is paused so that it keeps its place.
void EnemyBehaviourRegular::PauseNonDeathAnimations() {
    if (_isAnimationPausedByFreeze) return;
    _isAnimationPausedByFreeze = true;
    if (auto* walk = _spriteAnimationComponent.Get(); walk && walk->IsPlaying()) walk->Stop();
    if (auto* director = _playableDirector.Get(); director && director->IsPlaying()) director->Pause();
}

void EnemyBehaviourRegular::ResumeNonDeathAnimations() {
    // Called on every update that is not frozen, so without this check it would start the timeline
    // when no freeze had stopped it.
    if (!_isAnimationPausedByFreeze) return;
    _isAnimationPausedByFreeze = false;
    if (auto* director = _playableDirector.Get(); director && !director->IsPlaying()) director->Play();
}

// The walk animations have to be named exactly as ToString spells the element type.
std::string EnemyBehaviourRegular::GetAnimationNameFromElementType() const { return ToString(_elementType); }

void EnemyBehaviourRegular::DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                                            platform::CancellationToken token) {
    // Later hits on a dying enemy are ignored, so its death is not set off twice.
    if (_state == State::Dying) return;
    EnemyBehaviourBase::DealEnemyDamage(damage, isCriticalHit, isElectricalHit, std::move(token));
    if (IsEnemyDead()) SetState(State::Dying);
}

void EnemyBehaviourRegular::ResetForReuse(ElementType elementType) {
    EnemyBehaviourBase::ResetForReuse(elementType);
    _isAnimationPausedByFreeze = false;
    // OnEnemyTrigger never leaves Dying, so without this a reused enemy would stay in its last
    // life's death.
    SetState(State::Walking);
}

// Default leaves the animation to the base, Abduction plays the two curves below, and other values
// end at once without any animation.
platform::Task<> EnemyBehaviourRegular::DoEnemyDyingAnimation(platform::CancellationToken token) {
    switch (_enemyDeathAnimation) {
        case EnemyDeathAnimation::Default:
            co_await EnemyBehaviourBase::DoEnemyDyingAnimation(token);
            co_return;
        case EnemyDeathAnimation::Abduction:
            break;
        default:
            co_return;
    }
    auto* visuals = _baseTransform.Get();
    if (!visuals) co_return;
    constexpr float duration = 1.0f;
    float elapsed = 0.0f;
    const platform::Vector3 initial = visuals->localScale();
    while (!token.IsCancellationRequested() && elapsed <= duration) {
        const float t = elapsed / duration;
        platform::Vector3 local = visuals->localPosition();
        // The height is added up frame by frame, so a curve value of 5 raises the enemy by 0.05 on
        // that frame. The width below is instead taken from the initial scale each time: a curve
        // value of 0.5 turns -1 into -0.5 and keeps the facing.
        local.y += _yAbductionCurve.Evaluate(t) / 100.0f;
        visuals->SetLocalPosition(local);
        visuals->SetLocalScale({_xAbductionCurve.Evaluate(t) * initial.x, initial.y, initial.z});
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(token);
    }
}

// Each call deals one hit, waits and then starts itself again with the time that is left. With 5
// damage, a delay of 0.5 s and a span of 1.5 s, hits land at 0, 0.5 and 1 s, 15 damage in all;
// after the third nothing is left of the span. The first hit lands even when the span is zero.
platform::Task<> EnemyBehaviourRegular::DealDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan,
                                                           bool isElectricalHit, platform::CancellationToken token) {
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken()});
    const platform::CancellationToken linked = linkedSource.Token();
    DealEnemyDamage(damageValue, false, isElectricalHit, token);
    if (IsEnemyDead() && _state != State::Dying) SetState(State::Dying);
    if (_state == State::Dying) co_return;
    co_await DelayGameplaySeconds(dotDelay, linked);
    if (!token.IsCancellationRequested() && timeSpan - dotDelay > 0.0f) {
        TaskExtensions::ForgetQuietly(DealDamageOverTime(damageValue, dotDelay, timeSpan - dotDelay, isElectricalHit, linked),
                      "EnemyBehaviourBase1");
    }
}

platform::Task<> EnemyBehaviourRegular::DoEnemyStun(float timeSpan, platform::CancellationToken token) {
    // A second stun during the first is ignored and does not lengthen it.
    if (_state == State::Paused || _state == State::Dying) co_return;
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken()});
    const platform::CancellationToken linked = linkedSource.Token();
    _baseSpeed = 0.0f;
    SetPauseState();
    co_await DelayGameplaySeconds(timeSpan, linked);
    // The speed goes back to the cached normal value, not to what it was just before the stun.
    _baseSpeed = _speedCached;
    UnPauseState();
}

// Slowing down and speeding up both write _baseSpeed, so they share this source: starting either
// one cancels the one that was running. The old source is cancelled before it is replaced, because
// its loop still holds a token from it.
platform::CancellationToken EnemyBehaviourRegular::RenewSlowdown() {
    if (_slowdownCts && !_slowdownCts->IsCancellationRequested()) _slowdownCts->Cancel();
    _slowdownCts.emplace();
    return _slowdownCts->Token();
}

platform::Task<> EnemyBehaviourRegular::DoEnemySlowdown(float slownessPercentage, platform::CancellationToken token,
                                                        SlowdownData slowdownData) {
    if (_state == State::Paused) return platform::Task<>::Completed();
    // Data without a duration counts as not given, and the configured values are used if there are
    // any.
    if (slowdownData.slowDownDuration <= 0.0f && _slowDownConfiguration)
        slowdownData = _slowDownConfiguration.Get()->slowdownPowerupData;
    return RunSlowdown(slownessPercentage, std::move(token), std::move(slowdownData));
}

platform::Task<> EnemyBehaviourRegular::RunSlowdown(float slownessPercentage, platform::CancellationToken token,
                                                    SlowdownData data) {
    const platform::CancellationToken slowdown = RenewSlowdown();
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken(), slowdown});
    const platform::CancellationToken linked = linkedSource.Token();
    // The curve scales the speed found at the start, so a slowdown begun on an enemy that is
    // already slow works from the lower value.
    const float b0 = _baseSpeed;
    const float duration = data.slowDownDuration;
    float elapsed = 0.0f;
    while (elapsed < duration && !linked.IsCancellationRequested()) {
        const float f = data.slowDownSpeedCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        // A positive slownessPercentage is a share that sets a floor. With b0 = 2, a share of 0.4
        // and a curve value of 0.3, the speed is max(0.6, 1.2) = 1.2; with a share of 0 it would
        // be 0.6.
        _baseSpeed = slownessPercentage > 0.0f ? std::max(f * b0, b0 * (1.0f - slownessPercentage)) : f * b0;
        elapsed += GetGameplayDeltaTime();
        // Nothing restores the speed after this loop: the enemy stays slow until UndoEnemySlowdown
        // or a stun sets it back.
        co_await platform::NextFrame(linked);
    }
}

platform::Task<> EnemyBehaviourRegular::UndoEnemySlowdown(platform::CancellationToken token, SlowdownData slowdownData) {
    if (slowdownData.speedUpDuration <= 0.0f && _slowDownConfiguration)
        slowdownData = _slowDownConfiguration.Get()->slowdownPowerupData;
    return RunSpeedUp(std::move(token), std::move(slowdownData));
}

platform::Task<> EnemyBehaviourRegular::RunSpeedUp(platform::CancellationToken token, SlowdownData data) {
    const platform::CancellationToken slowdown = RenewSlowdown();
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken(), slowdown});
    const platform::CancellationToken linked = linkedSource.Token();
    const float duration = data.speedUpDuration;
    float elapsed = 0.0f;
    while (elapsed < duration && !linked.IsCancellationRequested()) {
        const float f = data.speedUpSpeedCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        // The curve can only approach the normal speed, not pass it: with a cached speed of 2, a
        // value of 0.5 gives 1 and a value of 1.2 gives 2.
        _baseSpeed = std::min(_speedCached, f * _speedCached);
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(linked);
    }
    // Makes the last step exact, whatever the curve ends on. With a duration of zero the loop is
    // skipped and the normal speed returns at once.
    _baseSpeed = _speedCached;
}

// Slides the enemy straight away from pushOrigin; speed is used as the distance. An enemy at (3,
// 0) pushed from (1, 0) with speed 2 heads for (5, 0), and a curve value of 0.5 puts it at (4, 0).
platform::Task<> EnemyBehaviourRegular::DoEnemyPushBack(platform::AnimationCurve pushCurve, float speed, float time,
                                                        platform::Vector3 pushOrigin, platform::CancellationToken token) {
    if (_state == State::Paused) co_return;
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, GetLifeToken()});
    const platform::CancellationToken linked = linkedSource.Token();
    auto* own = transform();
    const platform::Vector3 start = own->position();
    const platform::Vector3 away = start - pushOrigin;
    const float length = away.magnitude();
    // An enemy standing on the origin has no direction to go, so it is held in place for the given
    // time.
    const platform::Vector3 dir = length > 0.00001f ? away / length : platform::Vector3::zero();
    const platform::Vector3 target = start + dir * speed;
    SetPauseState();
    SetLayer("Default");
    float elapsed = 0.0f;
    while (elapsed < time && !linked.IsCancellationRequested()) {
        const float f = std::clamp(pushCurve.Evaluate(elapsed / time), 0.0f, 1.0f);
        // Computed from the start each time, so other changes to the position during the push are
        // overwritten.
        own->SetPosition(start + (target - start) * f);
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(linked);
    }
    // With no health left neither step runs, so a Dying state that DealEnemyDamage set during the
    // push stands.
    if (_calculatedEnemyHealth > 0.0f) {
        UnPauseState();
        SetLayer("Enemies");
    }
}

// Starts the strike through the base, then shifts the hit box towards the player while the enemy
// itself stays where it is.
void EnemyBehaviourMelee::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) {
    EnemyBehaviourRegular::DoEnemyCombat(director, std::move(token));
    auto* collider = _boxCollider2D.Get();
    if (_state != State::Attacking || !collider || !IfAnimationIsPlaying()) return;
    // Saved only from the resting position. Taken during a strike, the shifted offset would become
    // the new rest and the box would drift away.
    if (!_isStriking) _restColliderOffset = collider->offset;
    const platform::Vector3 scale = transform()->localScale();
    // The box stops short of the player's centre: landing past it, the contact would push the player
    // through the enemy and keep touching it, so the next strikes would not count as new hits.
    const platform::Vector3 d = (_currentPlayerPosition - GetPosition()) * LungeReach;
    // The offset is in local space, so the world distance is divided by the scale. For a player on
    // the left, d.x = -1.5 with a scale of -1 gives +1.5, which the mirrored transform turns back
    // to the left. A scale near zero counts as 1.
    const float sx = std::fabs(scale.x) > 0.0001f ? scale.x : 1.0f;
    const float sy = std::fabs(scale.y) > 0.0001f ? scale.y : 1.0f;
    collider->offset = {_restColliderOffset.x + d.x / sx, _restColliderOffset.y + d.y / sy};
    _isStriking = true;
}

void EnemyBehaviourMelee::EndStrike() {
    // Makes repeated calls harmless, and keeps an offset that was never saved from being written.
    if (!_isStriking) return;
    _isStriking = false;
    if (auto* collider = _boxCollider2D.Get()) collider->offset = _restColliderOffset;
}

void EnemyBehaviourMelee::OnUpdate() {
    EnemyBehaviourRegular::OnUpdate();
    if (!_isStriking) return;
    // The lunge takes the first half of the attack; the collider rests in the second half, so the
    // contact ends and the next attack hits anew.
    auto* director = _playableDirector.Get();
    // With a timeline of 0.8 s the box goes back at 0.4 s. Being stunned or killed also ends the
    // lunge, because the state is then no longer Attacking.
    const bool lunging = _state == State::Attacking && IfAnimationIsPlaying() && director &&
                         director->time() < director->duration() * 0.5;
    if (!lunging) EndStrike();
}

void EnemyBehaviourMelee::ResetForReuse(ElementType elementType) {
    // Puts the box back first, so that the next life does not begin with a shifted one.
    EndStrike();
    EnemyBehaviourRegular::ResetForReuse(elementType);
}

// Keeps one of two behaviours and destroys the other component, so the choice is final: asking for
// the other one later finds nothing. The result is null if the chosen one was not assigned.
EnemyBehaviourBase* EnemyBehaviourSwitch::SwitchBehaviour(bool shouldUseOldBehaviour) {
    EnemyBehaviourBase* chosen = shouldUseOldBehaviour ? _oldBehaviour.Get() : _newBehaviour.Get();
    EnemyBehaviourBase* other = shouldUseOldBehaviour ? _newBehaviour.Get() : _oldBehaviour.Get();
    if (chosen) chosen->SetEnabled(true);
    if (other) {
        other->DisableDestroyObject();
        platform::Object::Destroy(other);
    }
    return chosen;
}

void EnemyBehaviourOneHead::OnStart() {
    EnemyBehaviourRegular::OnStart();
    if (auto* configuration = _enemyConfiguration.Get()) {
        // Both values are needed: stun and speed-up restore _speedCached, so setting only
        // _baseSpeed would last until the first of them. They are written after the base's OnStart
        // so that these values stand.
        _baseSpeed = configuration->oneHeadSpeed;
        _speedCached = configuration->oneHeadSpeed;
    }
}

void RegularAnimationData::DescribeFields(platform::Fields<RegularAnimationData>& fields) {
    fields.Add("attackAnimation", &RegularAnimationData::attackAnimation);
}

void EnemyBehaviourRegular::AttackLimits::DescribeFields(platform::Fields<AttackLimits>& fields) {
    fields.Add("yTop", &AttackLimits::yTop)
        .Add("yBottom", &AttackLimits::yBottom)
        .Add("xLeft", &AttackLimits::xLeft)
        .Add("xRight", &AttackLimits::xRight);
}

void EnemyBehaviourRegular::DescribeFields(platform::Fields<EnemyBehaviourRegular>& fields) {
    using C = EnemyBehaviourRegular;
    fields.Inherit<EnemyBehaviourBase>()
        .Add("_spriteAnimationComponent", &C::_spriteAnimationComponent)
        .Add("_xAbductionCurve", &C::_xAbductionCurve)
        .Add("_yAbductionCurve", &C::_yAbductionCurve)
        .Add("_attackRange", &C::_attackRange)
        .Add("_glomiteDropChances", &C::_glomiteDropChances)
        .Add("_attackLimits", &C::_attackLimits)
        .Add("_regularAnimationData", &C::_regularAnimationData)
        .Add("_enemyDeathAnimation", &C::_enemyDeathAnimation);
}

void EnemyBehaviourMelee::DescribeFields(platform::Fields<EnemyBehaviourMelee>& fields) {
    // Adds no fields of its own, but has to pass on the base's, or the attack limits and
    // animations would be missing for this type.
    fields.Inherit<EnemyBehaviourRegular>();
}

void EnemyBehaviourOneHead::DescribeFields(platform::Fields<EnemyBehaviourOneHead>& fields) {
    fields.Inherit<EnemyBehaviourMelee>();
}

void EnemyBehaviourSwitch::DescribeFields(platform::Fields<EnemyBehaviourSwitch>& fields) {
    fields.Add("_oldBehaviour", &EnemyBehaviourSwitch::_oldBehaviour)
        .Add("_newBehaviour", &EnemyBehaviourSwitch::_newBehaviour);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourRegular)
PLATFORM_REGISTER_TYPE(EnemyBehaviourMelee)
PLATFORM_REGISTER_TYPE(EnemyBehaviourOneHead)
PLATFORM_REGISTER_TYPE(EnemyBehaviourSwitch)

}  // namespace quorvex

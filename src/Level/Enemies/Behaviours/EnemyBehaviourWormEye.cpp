/*
 * Drives a worm through a chain of states: it surfaces, blinks while hidden and invincible,
 * attacks once when the player comes near, then repeats attacks at the player's position until it
 * dies. Coroutines carry the stages and start the next one, while OnUpdate watches for the player
 * and for death. The blink and attack loops each have their own cancellation source linked to the
 * token they are given, so they can be stopped singly; surfacing and the first attack run on the
 * life token alone.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourWormEye.h"

#include "platform/compat/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Cancels before dropping the source, so a loop still holding the token sees the request. An empty
// slot is accepted, which lets callers stop a loop that was not started.
void StopLoop(std::optional<platform::CancellationTokenSource>& loop) {
    if (loop && !loop->IsCancellationRequested()) loop->Cancel();
    loop.reset();
}

}  // namespace

void EnemyBehaviourWormEye::OnCreate() {
    EnemyBehaviourBase::OnCreate();
    _state = State::Appearing;
}

void EnemyBehaviourWormEye::OnStart() {
    EnemyBehaviourBase::OnStart();
    _started = true;
    StartSurfacing();
}

void EnemyBehaviourWormEye::StartSurfacing() {
    TaskExtensions::ForgetQuietly(StartWormEyeBehaviour(GetLifeToken()), "EnemyBehaviourWormEye1");
}

void EnemyBehaviourWormEye::OnDestroy() {
    StopAllLoops();
    EnemyBehaviourBase::OnDestroy();
}

void EnemyBehaviourWormEye::ResetForReuse(ElementType elementType) {
    EnemyBehaviourBase::ResetForReuse(elementType);
    _state = State::Appearing;
    _isPlayingAnimation = false;
    _hasPlayerEnteredRadius = false;
    _isTargetableByAutoAim = false;
    StopAllLoops();
    // A reused worm surfaces again; the first surfacing waits for the start step.
    if (_started) StartSurfacing();
}

void EnemyBehaviourWormEye::OnUpdate() {
    EnemyBehaviourBase::OnUpdate();
    if (!_despawnEnemy) return;
    if (IsEnemyDead()) {
        // Dying is set before StartDying, so death is handled once and later frames stop here.
        if (_state == State::Dying) return;
        _state = State::Dying;
        StopAllLoops();
        StartDying();
        return;
    }
    if (_state == State::Phase1Hidden || _state == State::Phase2Active) CheckPlayerDistance();
}

// Plays the timeline of the worm's current element and holds _isPlayingAnimation up meanwhile,
// clearing it also when a cancelled wait throws. CheckPlayerDistance relies on this: with the flag
// left set, the worm would not notice the player.
platform::Task<> EnemyBehaviourWormEye::PlayTimeline(const Timelines& timelines, platform::CancellationToken token) {
    const platform::ObjectRef<platform::TimelineAsset> asset = timelines.At(_elementType);
    // A level torn down while the timeline plays frees the worm before the playing ends.
    const platform::ObjectRef<EnemyBehaviourWormEye> self(this);
    _isPlayingAnimation = true;
    try {
        co_await PlayAnimation(asset, platform::DirectorWrapMode::None, token);
    } catch (...) {
        if (self.Get()) _isPlayingAnimation = false;
        throw;
    }
    if (self.Get()) _isPlayingAnimation = false;
}

// The hidden state and its invincibility begin once the surfacing timeline is over; until then
// OnUpdate skips the distance check because the state is still Appearing.
platform::Task<> EnemyBehaviourWormEye::StartWormEyeBehaviour(platform::CancellationToken token) {
    _isTargetableByAutoAim = false;
    co_await PlayAppearAnimation(token);
    if (token.IsCancellationRequested()) co_return;
    _state = State::Phase1Hidden;
    _isInvincibleTemporary = true;
    StartBlinkLoop(token);
}

platform::Task<> EnemyBehaviourWormEye::PlayAppearAnimation(platform::CancellationToken token) {
    return PlayTimeline(_eyeAppearAnimation, std::move(token));
}

void EnemyBehaviourWormEye::StartBlinkLoop(platform::CancellationToken token) {
    // Stopping the previous loop first keeps two loops from blinking at once.
    StopBlinkLoop();
    _blinkLoopCts = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    TaskExtensions::ForgetQuietly(DoBlinkLoop(_blinkLoopCts->Token()), "EnemyBehaviourWormEye3");
}

platform::Task<> EnemyBehaviourWormEye::DoBlinkLoop(platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const auto* configuration = _enemyConfiguration.Get();
        // With limits of 2 and 5 the pause falls between 2 and 5 gameplay seconds; without a
        // configuration it is 1 second.
        const float wait = configuration ? platform::Random::Range(configuration->minBlinkInterval,
                                                                   configuration->maxBlinkInterval)
                                         : 1.0f;
        co_await DelayGameplaySeconds(wait, token);
        // The state may have changed during the wait; a blink now would play over the attack.
        if (token.IsCancellationRequested() || _state != State::Phase1Hidden) co_return;
        co_await PlayTimeline(_eyeBlinkAnimation, token);
    }
}

// Triggers once per life: _hasPlayerEnteredRadius blocks a second time until ResetForReuse. A
// playing blink postpones the check, so the player is noticed after it. With a radius of 3 a
// player exactly 3 away counts as inside; without a configuration the radius is 0 and only an
// exact overlap counts.
void EnemyBehaviourWormEye::CheckPlayerDistance() {
    if (_isPlayingAnimation || _state != State::Phase1Hidden || _hasPlayerEnteredRadius) return;
    const auto* configuration = _enemyConfiguration.Get();
    const float radius = configuration ? configuration->detectionRadius : 0.0f;
    if ((GetPosition() - _currentPlayerPosition).magnitude() > radius) return;
    _isInvincibleTemporary = false;
    _hasPlayerEnteredRadius = true;
    _isTargetableByAutoAim = true;
    StopBlinkLoop();
    TaskExtensions::ForgetQuietly(DoFirstAttack(GetLifeToken()), "EnemyBehaviourWormEye4");
}

platform::Task<> EnemyBehaviourWormEye::DoFirstAttack(platform::CancellationToken token) {
    _state = State::Attacking;
    co_await PlayTimeline(_attackAnimation, token);
    // StopAllLoops does not cancel the life token, so a worm killed during the timeline can still
    // arrive here; the death check keeps Phase2Active from overwriting Dying.
    if (token.IsCancellationRequested() || IsEnemyDead()) co_return;
    TransitionToPhase2(token);
}

void EnemyBehaviourWormEye::TransitionToPhase2(platform::CancellationToken token) {
    _state = State::Phase2Active;
    StartPhase2AttackLoop(std::move(token));
}

void EnemyBehaviourWormEye::StartPhase2AttackLoop(platform::CancellationToken token) {
    StopPhase2AttackLoop();
    _phase2AttackLoopCts = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    TaskExtensions::ForgetQuietly(DoPhase2AttackLoop(_phase2AttackLoopCts->Token()), "EnemyBehaviourWormEye5");
}

platform::Task<> EnemyBehaviourWormEye::DoPhase2AttackLoop(platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const auto* configuration = _enemyConfiguration.Get();
        const float wait = configuration ? platform::Random::Range(configuration->minPhase2AttackInterval,
                                                                   configuration->maxPhase2AttackInterval)
                                         : 1.0f;
        co_await DelayGameplaySeconds(wait, token);
        if (token.IsCancellationRequested() || IsEnemyDead()) co_return;
        co_await DoPhase2Attack(token);
    }
}

// Not a coroutine: the worm jumps to the player's x and y during the call, before the timeline
// task is made, and keeps its own z. It does not follow the player while the attack plays.
platform::Task<> EnemyBehaviourWormEye::DoPhase2Attack(platform::CancellationToken token) {
    auto* own = transform();
    const platform::Vector3 position = own->position();
    own->SetPosition({_currentPlayerPosition.x, _currentPlayerPosition.y, position.z});
    return PlayTimeline(_attackAnimation, std::move(token));
}

void EnemyBehaviourWormEye::StopBlinkLoop() { StopLoop(_blinkLoopCts); }

void EnemyBehaviourWormEye::StopPhase2AttackLoop() { StopLoop(_phase2AttackLoopCts); }

void EnemyBehaviourWormEye::StopAllLoops() {
    StopBlinkLoop();
    StopPhase2AttackLoop();
}

void EnemyBehaviourWormEye::DescribeFields(platform::Fields<EnemyBehaviourWormEye>& fields) {
    using C = EnemyBehaviourWormEye;
    fields.Inherit<EnemyBehaviourBase>()
        .Add("_eyeAppearAnimation", &C::_eyeAppearAnimation)
        .Add("_eyeBlinkAnimation", &C::_eyeBlinkAnimation)
        .Add("_attackAnimation", &C::_attackAnimation);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourWormEye)

}  // namespace quorvex

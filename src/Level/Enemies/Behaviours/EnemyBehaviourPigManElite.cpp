/*
 * Gives a melee enemy a second weapon, a spike that thrusts toward the player beside the normal
 * attack. DoEnemyCombat turns the spike and starts PlaySpikeAnimation, which waits a delay, shows
 * the spike, plays its timeline and hides it again through CancelSpikeAnimation. The spike object
 * handles its own collider and timeline, while the enemy holds the flag that says a thrust is
 * under way. The enemy's attack value is copied to the spike whenever OnEnemyDataSet runs.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourPigManElite.h"

#include <cmath>
#include <numbers>

#include "platform/compat/FloatMath.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void PigManSpike::OnCreate() {
    if (auto* collider = _collider2D.Get()) {
        const int layer = platform::LayerMask::NameToLayer("Enemies");
        // NameToLayer gives a negative number for an unknown name, and in that case the object
        // keeps its layer.
        if (layer >= 0) collider->gameObject()->SetLayer(layer);
    }
}

platform::Task<> PigManSpike::PlayAttackAnimation(platform::CancellationToken token) {
    auto* director = _playableDirector.Get();
    if (!director || !_attackAnimation) co_return;
    // During the thrust the collider reports overlaps without pushing bodies.
    // CancelAttackAnimation makes it solid again.
    if (auto* collider = _collider2D.Get()) collider->isTrigger = true;
    director->SetPlayableAsset(_attackAnimation.Get());
    // Lets the timeline stop at its end, which is what the wait below needs in order to return.
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play();
    auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, token);
    co_await playing;
}

void PigManSpike::CancelAttackAnimation() {
    auto* director = _playableDirector.Get();
    // With no timeline assigned yet, no thrust has been played and there is nothing to undo.
    if (!director || !director->playableAsset()) return;
    if (auto* collider = _collider2D.Get()) collider->isTrigger = false;
    director->Stop();
}

void EnemyBehaviourPigManElite::OnCreate() {
    EnemyBehaviourMelee::OnCreate();
    // Called here so that the spike has a damage value from creation on.
    OnEnemyDataSet();
    // At such a mass, pushes from much lighter bodies hardly move the enemy.
    if (auto* body = _rigidbody.Get()) body->mass = 200000.0f;
}

void EnemyBehaviourPigManElite::OnEnemyDataSet() {
    if (auto* spike = _pigManSpike.Get()) spike->SetDmgValue(_calculatedEnemyAtk);
}

void EnemyBehaviourPigManElite::OnUpdate() {
    EnemyBehaviourMelee::OnUpdate();
    if (_despawnEnemy) FlipSpike();
}

// A thrust cut short by the end of the last life would otherwise block every later one.
void EnemyBehaviourPigManElite::ResetForReuse(ElementType elementType) {
    EnemyBehaviourMelee::ResetForReuse(elementType);
    CancelSpikeAnimation();
}

void EnemyBehaviourPigManElite::FlipSpike() {
    auto* spike = _pigManSpike.Get();
    if (!spike) return;
    const auto [angle, valid] = TryGetAngle();
    // Without a valid angle the spike keeps its last facing.
    if (!valid) return;
    const platform::Vector3 own = transform()->localScale();
    // Strictly between -90 and 90 degrees faces right: 45 gives 1, while 120 and exactly 90 give
    // -1. The y and z scales are copied from the enemy.
    spike->transform()->SetLocalScale({angle > -90.0f && angle < 90.0f ? 1.0f : -1.0f, own.y, own.z});
}

void EnemyBehaviourPigManElite::RotateSpikeTowardPlayer() {
    auto* spike = _pigManSpike.Get();
    if (!spike) return;
    const platform::Vector3 d = _currentPlayerPosition - GetPosition();
    const float length = d.magnitude();
    // Guards the division when player and enemy share a position. The zero vector then yields an
    // angle of 0.
    const platform::Vector3 n = length > 0.00001f ? d / length : platform::Vector3::zero();
    // Atan2 gives radians, converted here to degrees: a player straight above gives (0, 1) and so
    // 90.
    const float degrees = platform::FloatMath::Atan2(n.y, n.x) * 180.0f / std::numbers::pi_v<float>;
    spike->transform()->SetRotation(platform::Quaternion::Euler({0.0f, 0.0f, degrees}));
}

void EnemyBehaviourPigManElite::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) {
    if (_state != State::Attacking) return;
    if (_pigManSpike) {
        RotateSpikeTowardPlayer();
        // The thrust runs on the life token and not on the attack's, so cancelling the attack's
        // token alone does not end it. It is not awaited, and the melee attack below starts
        // without waiting for the spike's delay.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(PlaySpikeAnimation(GetLifeToken())),
                               "EnemyBehaviourPigManElite1");
    }
    EnemyBehaviourMelee::DoEnemyCombat(director, std::move(token));
}

platform::Task<> EnemyBehaviourPigManElite::PlaySpikeAnimation(platform::CancellationToken token) {
    if (_isSpikeAnimationPlaying) co_return;
    co_await DelayGameplaySeconds(SpikeDelay, token);
    // Fetched after the delay, because the spike may have been destroyed while waiting.
    auto* spike = _pigManSpike.Get();
    if (!spike) co_return;
    spike->gameObject()->SetActive(true);
    // Must be set before the thrust is awaited: CancelSpikeAnimation does nothing while the flag
    // is clear, and the spike would stay visible.
    _isSpikeAnimationPlaying = true;
    co_await spike->PlayAttackAnimation(token);
    CancelSpikeAnimation();
}

// Serves both the normal end of a thrust and the reset between lives. The flag makes a second call
// do nothing.
void EnemyBehaviourPigManElite::CancelSpikeAnimation() {
    if (!_isSpikeAnimationPlaying) return;
    _isSpikeAnimationPlaying = false;
    if (auto* spike = _pigManSpike.Get()) {
        // The collider and timeline are put back before the object is switched off.
        spike->CancelAttackAnimation();
        spike->gameObject()->SetActive(false);
    }
}

void PigManSpike::DescribeFields(platform::Fields<PigManSpike>& fields) {
    fields.Add("_collider2D", &PigManSpike::_collider2D)
        .Add("_playableDirector", &PigManSpike::_playableDirector)
        .Add("_attackAnimation", &PigManSpike::_attackAnimation);
}

void EnemyBehaviourPigManElite::DescribeFields(platform::Fields<EnemyBehaviourPigManElite>& fields) {
    // Inherit brings in the melee fields, so this list needs just the two added here.
    fields.Inherit<EnemyBehaviourMelee>()
        .Add("_rigidbody", &EnemyBehaviourPigManElite::_rigidbody)
        .Add("_pigManSpike", &EnemyBehaviourPigManElite::_pigManSpike);
}

PLATFORM_REGISTER_TYPE(PigManSpike)
PLATFORM_REGISTER_TYPE(EnemyBehaviourPigManElite)

}  // namespace quorvex

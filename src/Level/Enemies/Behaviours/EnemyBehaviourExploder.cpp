/*
 * Runs the exploder's one attack and its end. DoEnemyCombat starts the regular attack, widens the
 * collider over the attack rectangle and launches a task that waits for the animation, restores
 * the collider and deals the final blow. DoEnemyDyingAnimation plays the explosion timeline for
 * the enemy's element. Two flags hold the state: one bars a second attack, the other tells whether
 * the saved collider shape has to be put back, and ResetForReuse clears both for the next life.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourExploder.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void EnemyBehaviourExploder::OnStart() {
    EnemyBehaviourRegular::OnStart();
    _isDirectorUsed = true;
    // Runs after the base start so that the exploder's speed replaces whatever speed that set.
    // Without a configuration the base's values stay.
    if (auto* configuration = _enemyConfiguration.Get()) {
        _baseSpeed = configuration->exploderSpeed;
        _speedCached = configuration->exploderSpeed;
    }
}

void EnemyBehaviourExploder::ResetForReuse(ElementType elementType) {
    EnemyBehaviourRegular::ResetForReuse(elementType);
    // Left set, this would make DoEnemyCombat return at once in the next life.
    _hasExploded = false;
    RestoreBody();
}

// The attack timeline's blast is not simulated headless: the body itself swells over the attack
// rectangle while the attack plays, so a player inside it is touched once.
void EnemyBehaviourExploder::SwellIntoBlast() {
    auto* collider = _boxCollider2D.Get();
    // A second swell would save the swollen shape as the rest shape, and the body could not shrink
    // back.
    if (!collider || _isSwollen) return;
    _restSize = collider->size;
    _restOffset = collider->offset;
    // The limits are distances from the enemy to each side, so a side's length is their sum. With
    // xLeft 1 and xRight 3 the width is 4 and the centre lies (3 - 1) / 2 = 1 to the right.
    collider->size = {_attackLimits.xLeft + _attackLimits.xRight, _attackLimits.yTop + _attackLimits.yBottom};
    // The offset is in local space, which a negative x scale mirrors. Negating it cancels that: a
    // centre of 1 becomes -1 locally and lands at 1 again.
    const float flip = transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
    collider->offset = {flip * (_attackLimits.xRight - _attackLimits.xLeft) / 2.0f,
                        (_attackLimits.yTop - _attackLimits.yBottom) / 2.0f};
    _isSwollen = true;
}

void EnemyBehaviourExploder::RestoreBody() {
    // Makes repeated calls harmless, and keeps an unsaved rest shape from being written to the
    // collider.
    if (!_isSwollen) return;
    _isSwollen = false;
    if (auto* collider = _boxCollider2D.Get()) {
        collider->size = _restSize;
        collider->offset = _restOffset;
    }
}

void EnemyBehaviourExploder::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) {
    if (_hasExploded) return;
    _hasExploded = true;
    // Set before the base starts the attack, so that the timeline ends by itself and the wait for
    // it can finish.
    if (director) director->extrapolationMode = platform::DirectorWrapMode::None;
    EnemyBehaviourRegular::DoEnemyCombat(director, token);
    // With no animation running there is no blast to stand in for, so the body keeps its size.
    if (IfAnimationIsPlaying()) SwellIntoBlast();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(WaitForExplosionAndDespawn(std::move(token))),
                           "EnemyBehaviourExploder1");
}

platform::Task<> EnemyBehaviourExploder::WaitForExplosionAndDespawn(platform::CancellationToken token) {
    auto playing =
        platform::WaitWhilePlayingEachFrame(_playableDirector, [this] { return IfAnimationIsPlaying(); }, token);
    co_await playing;
    // Not reached if the wait throws on cancellation. The body then stays swollen until
    // ResetForReuse restores it.
    RestoreBody();
    // Something else may have killed the enemy during the attack. Returning here keeps it from
    // being killed twice.
    if (_calculatedEnemyHealth <= 0.0f) co_return;
    // With the health at zero, the hit of 1 is enough whatever was left, be it 5 or 500.
    _calculatedEnemyHealth = 0.0f;
    DealEnemyDamage(1, false, false, token);
}

// Picks the timeline by the current element and hides the visuals after it has played, not before,
// so the explosion is seen to its end.
platform::Task<> EnemyBehaviourExploder::DoEnemyDyingAnimation(platform::CancellationToken token) {
    if (IsDestroyed()) co_return;
    auto* director = _playableDirector.Get();
    if (!director) throw platform::MissingReferenceException("The exploder has no timeline player.");
    director->SetPlayableAsset(_explosionTimelineAsset.At(_elementType).Get());
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play();
    auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, token);
    co_await playing;
    if (auto* visuals = _baseTransform.Get()) visuals->gameObject()->SetActive(false);
}

void EnemyBehaviourExploder::DescribeFields(platform::Fields<EnemyBehaviourExploder>& fields) {
    fields.Inherit<EnemyBehaviourRegular>().Add("_explosionTimelineAsset",
                                                &EnemyBehaviourExploder::_explosionTimelineAsset);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourExploder)

}  // namespace quorvex

/*
 * Runs an enemy that attacks once and then kills itself, with an explosion timeline as its death
 * animation. The attack goes through the base class, then a task left running waits for the
 * animation and ends the enemy through the damage call. The _hasExploded flag blocks a second
 * attack until the object is reset for reuse.
 */
#include "Game/Enemies/Behaviours/EnemyBehaviourExploder.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void EnemyBehaviourExploder::OnStart() {
    // The base goes first so that its setup can't overwrite the exploder speed. Without a
    // configuration both speed fields keep what they had.
    EnemyBehaviourRegular::OnStart();
    _isDirectorUsed = true;
    if (auto* configuration = _enemyConfiguration.Get()) {
        _baseSpeed = configuration->exploderSpeed;
        _speedCached = configuration->exploderSpeed;
    }
}

void EnemyBehaviourExploder::ResetForReuse(ElementType elementType) {
    EnemyBehaviourRegular::ResetForReuse(elementType);
    _hasExploded = false;
}

void EnemyBehaviourExploder::DoEnemyCombat(platform::PlayableDirector* director, platform::CancellationToken token) {
    if (_hasExploded) return;
    // Set before the base attack, so a call arriving during it returns at once.
    _hasExploded = true;
    if (director) director->extrapolationMode = platform::DirectorWrapMode::None;
    EnemyBehaviourRegular::DoEnemyCombat(director, token);
    TaskExtensions::Forget(platform::SuppressCancellationThrow(WaitForExplosionAndDespawn(std::move(token))),
                           "EnemyBehaviourExploder1");
}

platform::Task<> EnemyBehaviourExploder::WaitForExplosionAndDespawn(platform::CancellationToken token) {
    while (IfAnimationIsPlaying()) co_await platform::NextFrame(token);
    // The enemy may have been killed during the wait, and must not be killed a second time.
    if (_calculatedEnemyHealth <= 0.0f) co_return;
    // With 40 health left, the field drops to 0 and the call then deals 1, so the hit need not
    // match the remaining health.
    _calculatedEnemyHealth = 0.0f;
    DealEnemyDamage(1, false, false, token);
}

platform::Task<> EnemyBehaviourExploder::DoEnemyDyingAnimation(platform::CancellationToken token) {
    if (IsDestroyed()) co_return;
    auto* director = _playableDirector.Get();
    if (!director) throw platform::MissingReferenceException("The exploder has no timeline player.");
    director->SetPlayableAsset(_explosionTimelineAsset.At(_elementType).Get());
    // The loop below ends only when playback does, so the timeline must not hold its last frame or
    // repeat.
    director->extrapolationMode = platform::DirectorWrapMode::None;
    director->Play();
    while (platform::PlayableDirector::IsPlaying(_playableDirector)) co_await platform::NextFrame(token);
    // Fetched only after the wait, as the visuals may have gone in the meantime.
    if (auto* visuals = _baseTransform.Get()) visuals->gameObject()->SetActive(false);
}

void EnemyBehaviourExploder::DescribeFields(platform::Fields<EnemyBehaviourExploder>& fields) {
    fields.Inherit<EnemyBehaviourRegular>().Add("_explosionTimelineAsset",
                                                &EnemyBehaviourExploder::_explosionTimelineAsset);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourExploder)

}  // namespace quorvex

/*
 * Puts a split in front of the melee death animation. The dying step awaits the split timeline,
 * requests two new enemies in the background and goes straight on to the base animation, so slow
 * spawning does not hold up the death.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourTwoHead.h"

#include "platform/scene/Fields.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

InstantiatedEnemyData HalfAt(platform::Vector3 position) {
    InstantiatedEnemyData data;
    data.enemyId = EnemyBehaviourTwoHead::HalfEnemyId;
    data.shouldForcePrecomputedPosition = true;
    data.precomputedPosition = position;
    data.shouldAddInWave = true;
    return data;
}

platform::Vector3 SlotPosition(const platform::ObjectRef<platform::Transform>& slot) {
    // An unset slot yields the world origin, so its half is still requested, at (0, 0, 0).
    auto* at = slot.Get();
    return at ? at->position() : platform::Vector3::zero();
}

}  // namespace

platform::Task<> EnemyBehaviourTwoHead::DoEnemyDyingAnimation(platform::CancellationToken token) {
    // Keeps the dying check from starting the sequence again while the split runs.
    _shouldStopState = true;
    // Without split timelines or a director the whole split is skipped, halves included, because
    // they are requested at the end of PlayDeathTimeline.
    if (_splitTimeLine.Count() > 0 && _playableDirector) co_await PlayDeathTimeline(token);
    co_await EnemyBehaviourMelee::DoEnemyDyingAnimation(token);
    _shouldStopState = false;
}

platform::Task<> EnemyBehaviourTwoHead::PlayDeathTimeline(platform::CancellationToken token) {
    co_await PlayAnimation(_splitTimeLine.At(_elementType), platform::DirectorWrapMode::None, token);
    SpawnHalves();
}

void EnemyBehaviourTwoHead::SpawnHalves() {
    // Both positions are read now and passed by value, so the halves do not depend on the slots
    // once the death animation goes on.
    TaskExtensions::Forget(SpawnHalvesAt(SlotPosition(_enemyHalfSpawnSlot1), SlotPosition(_enemyHalfSpawnSlot2)),
                           "EnemyBehaviourTwoHead1");
}

platform::Task<> EnemyBehaviourTwoHead::SpawnHalvesAt(platform::Vector3 first, platform::Vector3 second) {
    // Members are read only before the first await; after it the coroutine uses just its
    // parameters and the local copy.
    if (!_spawnSingleEnemy) co_return;
    // The callback is the enemy system's: it outlives this enemy's removal.
    const SpawnSingleEnemy spawn = _spawnSingleEnemy;
    co_await spawn(HalfAt(first));
    // Requested only after the first spawn has finished, so the two never run side by side.
    co_await spawn(HalfAt(second));
}

void EnemyBehaviourTwoHead::DescribeFields(platform::Fields<EnemyBehaviourTwoHead>& fields) {
    using C = EnemyBehaviourTwoHead;
    fields.Inherit<EnemyBehaviourMelee>()
        .Add("_splitTimeLine", &C::_splitTimeLine)
        .Add("_enemyHalfSpawnSlot1", &C::_enemyHalfSpawnSlot1)
        .Add("_enemyHalfSpawnSlot2", &C::_enemyHalfSpawnSlot2);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourTwoHead)

}  // namespace quorvex

/*
 * Runs two melee enemies: one that keeps laying puddles while it is active, and one that asks for
 * more enemies once its dying sequence is over. Starting the first launches a background loop that
 * takes a puddle from the enemy's own list or instantiates one, places it, starts its despawn task
 * and then waits a random gameplay time. The second notes its position before dying and hands a
 * spawn request to a callback afterwards.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourSlime.h"

#include "platform/compat/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

// Only the first start lays puddles; a reuse does not start the loop again.
void EnemyBehaviourSlime::OnStart() {
    _slimePaddles.clear();
    EnemyBehaviourMelee::OnStart();
    TaskExtensions::ForgetQuietly(ThrowPaddles(GetDestroyToken()), "EnemyBehaviourSlime1");
}

platform::Task<> EnemyBehaviourSlime::ThrowPaddles(platform::CancellationToken cancellationToken) {
    // Tested once per round, so a slime found inactive here leaves the loop for good.
    while (!cancellationToken.IsCancellationRequested() && isActiveAndEnabled()) {
        EnemySlimePuddle* puddle = SpawnOrReuseSlimePaddle();
        // The despawn gets _enemySystemCt and not the loop's token, so cancelling the loop does
        // not cancel the drying of a puddle already laid.
        TaskExtensions::ForgetQuietly(puddle->DespawnSlimeAfterSeconds(_enemySystemCt), "EnemyBehaviourSlime2");
        auto* configuration = _enemyConfiguration.Get();
        const float pause = configuration ? platform::Random::Range(configuration->slimeThrowSpanMin,
                                                                    configuration->slimeThrowSpanMax)
                                          : 0.0f;
        co_await DelayGameplaySeconds(pause, cancellationToken);
        // Without a configuration the pause is zero; the extra frame then keeps the loop from
        // laying puddle after puddle within one frame.
        co_await platform::NextFrame(cancellationToken);
    }
}

EnemySlimePuddle* EnemyBehaviourSlime::SpawnOrReuseSlimePaddle() {
    EnemySlimePuddle* chosen = nullptr;
    for (const auto& entry : _slimePaddles) {
        // There is no break, so the last match wins: with entries 0 and 2 inactive, entry 2 is
        // laid again. Empty references are skipped.
        if (auto* puddle = entry.Get(); puddle && !puddle->IsActive()) chosen = puddle;
    }
    if (!chosen) {
        auto* original = _slimePaddlesPrefab.At(_elementType).Get();
        if (!original) throw platform::MissingReferenceException("The slime's puddle template is missing.");
        chosen = platform::Instantiate(original, transform()->parent());
        chosen->InjectConfiguration(_enemyConfiguration, _gameplayFreezeService);
        _slimePaddles.emplace_back(chosen);
    }
    // New puddles are made under the slime's own parent, which is why a local position can be
    // copied. It is set before activation so that a reused puddle does not come up at its old
    // place.
    chosen->transform()->SetLocalPosition(transform()->localPosition());
    chosen->SetPuddleActive();
    return chosen;
}

platform::Task<> EnemyBehaviourSlimeElite::DoEnemyDying(platform::CancellationToken token) {
    // Read before the await, so the split uses the place where dying began, whatever the sequence
    // does to the transform.
    const platform::Vector3 deathPosition = transform()->localPosition();
    co_await EnemyBehaviourMelee::DoEnemyDying(token);
    if (!_spawnMultipleEnemies) co_return;
    InstantiatedEnemyData data;
    data.enemyId = SplitEnemyId;
    data.isFromWave = false;
    data.enemySpawnType = EnemySpawnType::CircleAroundScreen;
    data.shouldForcePrecomputedPosition = true;
    data.precomputedPosition = deathPosition;
    data.shouldAddInWave = true;
    TaskExtensions::ForgetQuietly(_spawnMultipleEnemies(SplitCount, std::move(data), false), "EnemyBehaviourSlimeElite1");
}

void EnemyBehaviourSlime::DescribeFields(platform::Fields<EnemyBehaviourSlime>& fields) {
    fields.Inherit<EnemyBehaviourMelee>().Add("_slimePaddlesPrefab", &EnemyBehaviourSlime::_slimePaddlesPrefab);
}

void EnemyBehaviourSlimeElite::DescribeFields(platform::Fields<EnemyBehaviourSlimeElite>& fields) {
    fields.Inherit<EnemyBehaviourMelee>();
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourSlime)
PLATFORM_REGISTER_TYPE(EnemyBehaviourSlimeElite)

}  // namespace quorvex

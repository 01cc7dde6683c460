/*
 * Starts a background task on the first start and on each reuse that waits a random gameplay time
 * and then puts one spike where the enemy is at that moment. The task runs on a token linked to
 * both the enemy system's and the object's destruction, so either one ends the wait.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourTetanos.h"

#include "platform/compat/Random.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void EnemyBehaviourTetanos::OnStart() {
    EnemyBehaviourMelee::OnStart();
    StartLaying("EnemyBehaviourTetanos1");
}

void EnemyBehaviourTetanos::ResetForReuse(ElementType elementType) {
    // The new element reaches the enemy only through this call, and the laying picks its template
    // by _elementType.
    EnemyBehaviourMelee::ResetForReuse(elementType);
    StartLaying("EnemyBehaviourTetanos2");
}

// The linked source is not kept: it follows its parents for as long as the laying holds its token.
void EnemyBehaviourTetanos::StartLaying(const char* context) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({_enemySystemCt, GetDestroyToken()});
    // Cancellation is a normal end of the wait and is swallowed here; a missing template still
    // surfaces as a failure of the task.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(StartSpawnTraps(linked.Token())), context);
}

platform::Task<> EnemyBehaviourTetanos::StartSpawnTraps(platform::CancellationToken cancellationToken) {
    auto* configuration = _enemyConfiguration.Get();
    // The upper bound is widened by one: configured limits of 3 and 5 give a wait between 3 and 6.
    // Without a configuration the wait is zero.
    const float wait = configuration ? platform::Random::Range(configuration->minTimeSpanSpawnTrap,
                                                               configuration->maxTimeSpanSpawnTrap + 1.0f)
                                     : 0.0f;
    co_await DelayGameplaySeconds(wait, cancellationToken);
    // Chosen after the wait, so the spike matches the type and element the enemy has by then.
    const SpikeTemplates& templates = _enemyType == EnemyType::Elite ? _tetanosSpikeElite : _tetanosSpike;
    auto* original = templates.At(_elementType).Get();
    if (!original) throw platform::MissingReferenceException("The tetanos's spike template is missing.");
    // The spike becomes a sibling of the enemy, so it stays put when the enemy walks on.
    TetanosSpike* spike = platform::Instantiate(original, transform()->parent());
    spike->Inject(_enemyConfiguration, this, _gameplayFreezeService);
    spike->transform()->SetPosition(GetPosition());
}

void EnemyBehaviourTetanos::DescribeFields(platform::Fields<EnemyBehaviourTetanos>& fields) {
    fields.Inherit<EnemyBehaviourMelee>()
        .Add("_tetanosSpike", &EnemyBehaviourTetanos::_tetanosSpike)
        .Add("_tetanosSpikeElite", &EnemyBehaviourTetanos::_tetanosSpikeElite);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourTetanos)

}  // namespace quorvex

/*
 * Runs a spike trap from growth to removal. Inject fixes its damage and starts a watch on the
 * tetanos, OnStart starts the growth, and both the watch and a direct request end in
 * DoTriggerOutAnimation, which disarms the spike, plays the retraction and destroys the object.
 * _alreadyDying ties these concurrent tasks together: once it is set, nothing arms the collider
 * again. Inject has to come before OnStart, whose growth reads the injected configuration.
 */
#include "Level/Enemies/Behaviours/TetanosSpike.h"

#include <algorithm>

#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Enemies/Behaviours/GameplayDelay.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

void TetanosSpike::OnCreate() {
    // The collider stays off until OnStart decides whether the spike is armed.
    if (auto* collider = _boxCollider2D.Get()) collider->SetEnabled(false);
    const int layer = platform::LayerMask::NameToLayer("Enemies");
    if (layer >= 0) gameObject()->SetLayer(layer);
}

void TetanosSpike::Inject(platform::ObjectRef<EnemyConfiguration> enemyConfiguration,
                          EnemyBehaviourBase* enemyBehaviourTetanos, IGameplayFreezeService* gameplayFreezeService) {
    _enemyConfiguration = std::move(enemyConfiguration);
    auto* configuration = _enemyConfiguration.Get();
    // A share of the attack at this moment: 0.5 of an attack of 20 gives 10, and later changes to
    // the tetanos do not alter it. A missing configuration or tetanos gives 0.
    _atkValue = (configuration ? configuration->damagePercentageOfTetanos : 0.0f) *
                (enemyBehaviourTetanos ? enemyBehaviourTetanos->GetEnemyAtk() : 0.0f);
    _gameplayFreezeService = gameplayFreezeService;
    TaskExtensions::ForgetQuietly(StartTriggerAnimation(enemyBehaviourTetanos, DestroyToken()), "TetanosSpike3");
}

// The collider is on from the first active frame: a growing spike hurts as well. One laid after
// its tetanos died is already retracting and stays harmless.
void TetanosSpike::OnStart() {
    if (auto* collider = _boxCollider2D.Get(); collider && !_alreadyDying) collider->SetEnabled(true);
    TaskExtensions::ForgetQuietly(DoIntroAnimation(DestroyToken()), "TetanosSpike1");
}

platform::Task<> TetanosSpike::StartTriggerAnimation(EnemyBehaviourBase* enemyBehaviourTetanos,
                                                     platform::CancellationToken cancellationToken) {
    // The reference, unlike the raw pointer, reads as null once the tetanos is destroyed. A null
    // tetanos ends the watch at its first check and retracts the spike.
    const platform::ObjectRef<EnemyBehaviourBase> tetanos(enemyBehaviourTetanos);
    while (true) {
        auto* live = tetanos.Get();
        if (!live || !live->isActiveAndEnabled()) break;
        co_await platform::NextFrame(cancellationToken);
    }
    TaskExtensions::ForgetQuietly(DoTriggerOutAnimation(cancellationToken), "TetanosSpike2");
}

platform::Task<> TetanosSpike::DoIntroAnimation(platform::CancellationToken cancellationToken) {
    auto* configuration = _enemyConfiguration.Get();
    const float duration = configuration ? configuration->trapScaleCurveDuration : 0.0f;
    float elapsed = 0.0f;
    // A positive duration implies a configuration, so the body can use the pointer and divide;
    // with duration 0 the spike gets its full size at once. With a duration of 0.5 seconds the
    // curve is read at 0.4 when 0.2 have passed.
    while (!cancellationToken.IsCancellationRequested() && elapsed < duration) {
        const float s = configuration->trapScaleCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        transform()->SetLocalScale({s, s, s});
        elapsed += GetGameplayDeltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
    // The last step can stop short of the curve's end, so full size is set outright.
    transform()->SetLocalScale(platform::Vector3::one());
    // A spike touched while growing already retracts: arming it again would let it hurt twice.
    if (_alreadyDying) co_return;
    if (auto* collider = _boxCollider2D.Get()) collider->SetEnabled(true);
}

platform::Task<> TetanosSpike::DoTriggerOutAnimation(platform::CancellationToken cancellationToken) {
    if (_alreadyDying) co_return;
    // Set before the first wait, so a touch and the tetanos's end cannot both run the retraction.
    _alreadyDying = true;
    if (auto* collider = _boxCollider2D.Get()) collider->SetEnabled(false);
    if (auto* director = _playableDirector.Get(); director && _triggerTimelineAsset) {
        director->SetPlayableAsset(_triggerTimelineAsset.Get());
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play();
    }
    auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, cancellationToken);
    co_await playing;
    co_await DelayGameplaySeconds(RemoveDelaySeconds, cancellationToken);
    // The delay can end normally on a cancelled token; throwing here keeps the destruction below
    // from running then.
    cancellationToken.ThrowIfCancellationRequested();
    if (!IsDestroyed()) platform::Object::Destroy(gameObject());
}

float TetanosSpike::GetGameplayDeltaTime() const {
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime()
                                  : platform::Runtime::Current().deltaTime();
}

platform::Task<> TetanosSpike::DelayGameplaySeconds(float seconds, platform::CancellationToken token) {
    return GameplayDelay::Seconds([this] { return GetGameplayDeltaTime(); }, seconds, std::move(token));
}

void TetanosSpike::DescribeFields(platform::Fields<TetanosSpike>& fields) {
    fields.Add("_boxCollider2D", &TetanosSpike::_boxCollider2D)
        .Add("_playableDirector", &TetanosSpike::_playableDirector)
        .Add("_triggerTimelineAsset", &TetanosSpike::_triggerTimelineAsset);
}

PLATFORM_REGISTER_TYPE(TetanosSpike)

}  // namespace quorvex

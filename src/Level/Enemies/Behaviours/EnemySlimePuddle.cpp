/*
 * Shows a puddle for a limited time and tells how much it slows. SetPuddleActive shows it, and
 * DespawnSlimeAfterSeconds, called separately, waits out the configured time and hides it again.
 * Both the time and the slowing come from the injected configuration, so InjectConfiguration has
 * to run before they are asked for.
 */
#include "Level/Enemies/Behaviours/EnemySlimePuddle.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Level/Enemies/Behaviours/GameplayDelay.h"
#include "Level/Interfaces/IGameplayFreezeService.h"

namespace quorvex {

void EnemySlimePuddle::InjectConfiguration(platform::ObjectRef<EnemyConfiguration> enemyConfiguration,
                                           IGameplayFreezeService* gameplayFreezeService) {
    _enemyConfiguration = std::move(enemyConfiguration);
    _gameplayFreezeService = gameplayFreezeService;
}

void EnemySlimePuddle::SetPuddleActive() {
    gameObject()->SetActive(true);
    _isActive = true;
    if (auto* particles = _particleSystem.Get()) particles->Play();
}

float EnemySlimePuddle::GetSpeedReductionPercentage() const {
    auto* configuration = _enemyConfiguration.Get();
    // Without a configuration the puddle does not slow at all.
    return configuration ? configuration->puddleSpeedReductionPercentage : 0.0f;
}

platform::Task<> EnemySlimePuddle::DespawnSlimeAfterSeconds(platform::CancellationToken token) {
    // Linked to the puddle's own destruction as well, because the delay's callback reads this
    // puddle on each frame.
    auto linkedSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token, DestroyToken()});
    const platform::CancellationToken linked = linkedSource.Token();
    auto* configuration = _enemyConfiguration.Get();
    // Without a configuration the wait is 0 and the puddle hides at once.
    co_await DelayGameplaySeconds(configuration ? configuration->puddleSlimeDuration : 0.0f, linked);
    // The delay ends without throwing when it finds its token cancelled between frames.
    linked.ThrowIfCancellationRequested();
    _isActive = false;
    gameObject()->SetActive(false);
}

float EnemySlimePuddle::GetGameplayDeltaTime() const {
    // Without a freeze service the puddle ages by the plain frame delta.
    return _gameplayFreezeService ? _gameplayFreezeService->GetGameplayDeltaTime()
                                  : platform::Runtime::Current().deltaTime();
}

platform::Task<> EnemySlimePuddle::DelayGameplaySeconds(float seconds, platform::CancellationToken token) {
    return GameplayDelay::Seconds([this] { return GetGameplayDeltaTime(); }, seconds, std::move(token));
}

void EnemySlimePuddle::DescribeFields(platform::Fields<EnemySlimePuddle>& fields) {
    fields.Add("_particleSystem", &EnemySlimePuddle::_particleSystem);
}

PLATFORM_REGISTER_TYPE(EnemySlimePuddle)

}  // namespace quorvex

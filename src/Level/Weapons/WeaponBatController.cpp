/*
 * Places burning areas at hit positions and lets them hurt enemies over time, drawing the flame
 * objects from a pool. InitializeEvolutionFlames fills the pool, ThrowFlames borrows a flame for
 * one second, and ReturnFlameToPool resets it and puts it back. Borrowed flames are tracked in
 * _activeFlames so that CleanUp can destroy them as well as the idle ones. OnCreate must run
 * before a throw, because each flame's token is linked to the controller's cancellation source.
 */
#include "Level/Weapons/WeaponBatController.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Weapons/GenericObjectCollider.h"
#include "Level/Weapons/WeaponErrors.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// Copies the configured values but not the pool, the active set or the cancellation source.
// Sharing those would let two controllers lend out and destroy the same flames.
WeaponBatController::WeaponBatController(const WeaponBatController& other)
    : WeaponComponentMelee(other),
      _evolutionFlamesPrefab(other._evolutionFlamesPrefab),
      _delayFlamesDOT(other._delayFlamesDOT),
      _flamesDamagePercentage(other._flamesDamagePercentage),
      _flamePoolSize(other._flamePoolSize) {}

void WeaponBatController::DescribeFields(platform::Fields<WeaponBatController>& fields) {
    fields.Inherit<WeaponComponentBase>()
        .Add("_evolutionFlamesPrefab", &WeaponBatController::_evolutionFlamesPrefab)
        .Add("_delayFlamesDOT", &WeaponBatController::_delayFlamesDOT)
        .Add("_flamesDamagePercentage", &WeaponBatController::_flamesDamagePercentage)
        .Add("_flamePoolSize", &WeaponBatController::_flamePoolSize);
}

void WeaponBatController::OnCreate() {
    _controllerCts = std::make_unique<platform::CancellationTokenSource>();
    _flamePool.clear();
    _activeFlames.clear();
}

void WeaponBatController::OnDestroy() { CleanUp(); }

void WeaponBatController::InitializeEvolutionFlames() {
    // Checked up front, so a missing prefab fails here with a clear error rather than at the first
    // instantiation.
    if (!_evolutionFlamesPrefab) throw platform::MissingReferenceException(WeaponErrors::BatFlamesPrefabMissing());
    for (int32_t i = 0; i < _flamePoolSize; ++i) {
        auto* copy = platform::Instantiate(_evolutionFlamesPrefab->gameObject(), _particleSystemParent.Get(), false);
        copy->name = platform::Format("{0}_Pool_{1}", "FlamesEvolution", i);
        // Pooled flames wait inactive; ThrowFlames switches them on once they are placed and
        // subscribed.
        copy->SetActive(false);
        _flamePool.emplace_back(copy->transform());
    }
}

// Takes the oldest idle flame and drops references whose object is gone. If none is left it
// creates an extra one, which joins the pool on return: with a pool of 3 and four overlapping
// throws, the pool later holds 4.
platform::Transform* WeaponBatController::GetFlameFromPool() {
    platform::Transform* flame = nullptr;
    while (!flame && !_flamePool.empty()) {
        flame = _flamePool.front().Get();
        _flamePool.pop_front();
    }
    if (!flame) {
        auto* copy = platform::Instantiate(_evolutionFlamesPrefab->gameObject(), _particleSystemParent.Get(), false);
        copy->name = "FlamesEvolution_Extra";
        flame = copy->transform();
    }
    _activeFlames.insert(platform::ObjectRef<platform::Transform>(flame));
    return flame;
}

void WeaponBatController::ReturnFlameToPool(platform::Transform* flame) {
    if (!flame || flame->IsDestroyed()) return;
    // Removed from the active set before it is queued, so a flame is never listed in both
    // collections.
    _activeFlames.erase(platform::ObjectRef<platform::Transform>(flame));
    flame->gameObject()->SetActive(false);
    // Clears leftover particles in all child effects, so the next throw does not begin with
    // remains of this one.
    for (auto* effect : flame->gameObject()->FindAllInChildren<platform::ParticleSystem>(true)) {
        effect->Stop(true);
        effect->Clear(true);
    }
    _flamePool.emplace_back(flame);
}

platform::Task<> WeaponBatController::ThrowFlames(platform::Vector3 hitPosition,
                                                  platform::ObjectRef<PlayerSweepComponent> sweep,
                                                  platform::CancellationToken token) {
    auto self = KeepAlive<WeaponBatController>();
    // Held as a reference because CleanUp may destroy the flame during the delay; it then resolves
    // to null and ReturnFlameToPool does nothing.
    platform::ObjectRef<platform::Transform> flame(GetFlameFromPool());
    if (auto* sweepComponent = sweep.Get()) {
        flame->SetPosition(hitPosition);
        if (auto* pivot = sweepComponent->GetSweepPivot()) flame->SetRotation(pivot->rotation());
    }
    // Either source can end the flame: the controller's on clean-up, or the caller's token.
    auto flameCts = platform::CancellationTokenSource::CreateLinkedTokenSource({_controllerCts->Token(), token});
    const platform::CancellationToken flameToken = flameCts.Token();
    platform::Subscription subscription;
    if (auto* area = flame->gameObject()->GetComponent<GenericObjectCollider>()) {
        // Subscribed before the flame is activated, so that contacts reported right at activation
        // are not missed.
        subscription = area->OnGenericObjectHitEnemy.Subscribe([this, flameToken](EnemyBehaviourBase* enemy) {
            OnFlameHit(enemy, flameToken);
        });
    }
    flame->gameObject()->SetActive(true);
    if (auto* effect = flame->gameObject()->FindInChildren<platform::ParticleSystem>(true)) effect->Play(true);
    co_await platform::Delay(1.0, flameToken);
    // Dropped before the flame goes back. A reused flame would otherwise still call this throw's
    // handler as well as the new one.
    subscription = {};
    ReturnFlameToPool(flame.Get());
    // Also cancels the token given to DealDamageOverTime, so the burning is tied to this flame's
    // lifetime.
    flameCts.Cancel();
    flameCts.Dispose();
}

// The damage is truncated, not rounded: a base of 10 with a share of 0.25 gives 2.5 and passes on
// 2. Without a base damage callback the amount is 0.
void WeaponBatController::OnFlameHit(EnemyBehaviourBase* enemy, platform::CancellationToken flameToken) {
    if (!enemy || enemy->IsDestroyed()) return;
    const float base = _getPlayerBaseDamage ? _getPlayerBaseDamage() : 0;
    const auto damage = platform::Math::TruncateTo<int32_t>(base * _flamesDamagePercentage);
    TaskExtensions::Forget(
        platform::SuppressCancellationThrow(enemy->DealDamageOverTime(damage, _delayFlamesDOT, 1.0f, false, flameToken)),
        ForgetContexts::WeaponBatController2);
}

// Cancels first, so pending throws are told to stop before their flames are destroyed. Emptying
// both collections and resetting the parent leaves a repeated call nothing to destroy.
void WeaponBatController::CleanUp() {
    if (_controllerCts) _controllerCts->Cancel();
    for (const auto& flame : _activeFlames) {
        if (auto* live = flame.Get()) platform::Object::Destroy(live->gameObject());
    }
    _activeFlames.clear();
    for (const auto& flame : _flamePool) {
        if (auto* live = flame.Get()) platform::Object::Destroy(live->gameObject());
    }
    _flamePool.clear();
    if (auto* parent = _particleSystemParent.Get()) platform::Object::Destroy(parent->gameObject());
    _particleSystemParent = nullptr;
}

PLATFORM_REGISTER_TYPE(WeaponBatController)

}  // namespace quorvex

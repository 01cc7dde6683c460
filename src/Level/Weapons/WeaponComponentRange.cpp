/*
 * Runs the firing cycle that ranged weapons share. Shoot starts a reload when the magazine is
 * empty, and otherwise starts the muzzle flash and recoil as background tasks. Derived weapons get
 * their bullets from InstantiateOrReuseBullet, after BulletDataFor has prepared the data, and
 * count shots with UpdateMagazine. The tasks and the calls meet in _magazineSize and _isReloading.
 * Reaching the Evolution level swaps the bullet prefab and empties the pool.
 */
#include "Level/Weapons/WeaponComponentRange.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// Magazine state, HUD, reload sound, parameter table and bullet pool are not copied, so a clone
// needs them set again and never shares bullets with its template.
WeaponComponentRange::WeaponComponentRange(const WeaponComponentRange& other)
    : WeaponComponentBase(other),
      _muzzle(other._muzzle),
      _flash(other._flash),
      _reloadAnimationCurve(other._reloadAnimationCurve),
      _bulletPrefabs(other._bulletPrefabs),
      _evoBulletPrefabs(other._evoBulletPrefabs) {}

void WeaponComponentRange::DescribeFields(platform::Fields<WeaponComponentRange>& fields) {
    fields.Inherit<WeaponComponentBase>()
        .Add("_muzzle", &WeaponComponentRange::_muzzle)
        .Add("_flash", &WeaponComponentRange::_flash)
        .Add("_reloadAnimationCurve", &WeaponComponentRange::_reloadAnimationCurve)
        .Add("_bulletPrefabs", &WeaponComponentRange::_bulletPrefabs)
        .Add("_evoBulletPrefabs", &WeaponComponentRange::_evoBulletPrefabs);
}

void WeaponComponentRange::OnCreate() {
    _bulletList.clear();
    // The rarity stored in the template: the set-up assigns the gear's rarity only afterwards.
    platform::ObjectRef<BulletComponentBase> prefab;
    // A rarity without an entry leaves the prefab unset instead of failing here.
    if (_bulletPrefabs.TryGetValue(_currentRarityType, prefab)) _currentBulletPrefab = prefab;
}

void WeaponComponentRange::OnWeaponLevelChanged() {
    WeaponComponentBase::OnWeaponLevelChanged();
    // Levels below Evolution keep both the prefab and the pool, so their bullets go on being
    // reused.
    if (_currentWeaponLevel != PresentationWeaponLevel::Evolution) return;
    _currentBulletPrefab = _evoBulletPrefabs.At(_currentRarityType);
    // Old bullets leave the pool because InstantiateOrReuseBullet would otherwise hand out ones
    // made from the previous prefab. Those still alive are told through UpdatePrefab. The clear()
    // matters because a moved-from vector is only guaranteed to be valid, not empty.
    auto pool = std::move(_bulletList);
    _bulletList.clear();
    for (auto& bullet : pool) {
        if (auto* live = bullet.Get()) live->UpdatePrefab();
    }
}

void WeaponComponentRange::SetHudScreen(std::shared_ptr<IBulletCounterDisplay> hud) {
    _hudScreen = std::move(hud);
    if (_hudScreen) _hudScreen->EnableBulletCounterText();
}

void WeaponComponentRange::SetMagazineSize(int32_t size) {
    _magazineSize = size;
    // With a HUD present, a size of zero or less means unlimited ammunition: the counter is hidden
    // and MagazineEmpty stops reporting empty. SetHudScreen therefore has to come before this call
    // for such weapons.
    if (size <= 0 && _hudScreen) {
        _hudScreen->DisableBulletCounterText();
        _canShootWithoutAmmo = true;
    }
}

void WeaponComponentRange::SetMuzzlePosition(platform::Vector3 position) {
    if (auto* muzzle = _muzzle.Get()) muzzle->SetLocalPosition(position);
}

void WeaponComponentRange::SetFlashPosition(platform::Vector3 position) {
    if (auto* flash = _flash.Get()) flash->transform()->SetLocalPosition(position);
}

void WeaponComponentRange::Shoot(const RangedWeaponData& rangedWeaponData,
                                 platform::ObjectRef<platform::Transform> /*bulletRoot*/,
                                 platform::ObjectRef<platform::Camera> /*camera*/, BulletHitPublisher /*publisher*/,
                                 float shootingDuration, bool isArmInDeadZone, platform::CancellationToken token) {
    // The tasks below are not awaited, so each holds a shared pointer that keeps the weapon object
    // alive while it runs.
    auto self = KeepAlive<WeaponComponentRange>();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(ReloadWeaponIfNeeded(self, isArmInDeadZone, token)),
                           ForgetContexts::WeaponSystem1);
    // A shot with nothing loaded shows no flash or recoil. The magazine is not reduced here; that
    // is left to UpdateMagazine.
    if (MagazineEmpty()) return;
    TaskExtensions::Forget(platform::SuppressCancellationThrow(DoFlash(self, rangedWeaponData.flashDuration, token)),
                           ForgetContexts::WeaponComponentRange1);
    // Recoil never outlasts the shooting duration: with 0.2 for shooting and 0.5 for the
    // animation, it is given 0.2.
    const float duration = std::min(shootingDuration, rangedWeaponData.weaponAnimationDuration);
    TaskExtensions::Forget(
        platform::SuppressCancellationThrow(DoRecoil(self, rangedWeaponData.weaponAnimationCurve, duration, token)),
        ForgetContexts::WeaponComponentRange2);
}

platform::Task<> WeaponComponentRange::ReloadWeaponIfNeeded(std::shared_ptr<WeaponComponentRange> self,
                                                            bool isArmInDeadZone, platform::CancellationToken token) {
    // Shoot calls this for each volley, so the _isReloading test is what stops a second spin from
    // starting during the first.
    if (self->_magazineSize > 0 || self->_isReloading || self->_canShootWithoutAmmo) co_return;
    const RangedWeaponParameters& parameters = self->_weaponParameters->At(self->_currentWeaponLevel);
    // Size and duration are read once, so a level change during the spin takes effect at the next
    // reload.
    const int32_t magazine = parameters.magazineSize;
    float angle = self->transform()->localEulerAngles().z;
    if (isArmInDeadZone) angle = -angle;
    if (self->_reloadSound) self->PlaySound(*self->_reloadSound, token);
    self->_isReloading = true;
    // The counter shows the full magazine as soon as the spin starts, although _magazineSize is
    // refilled only at the end and shots stay blocked until then.
    if (self->_hudScreen) self->_hudScreen->SetBulletCounterText(std::to_string(magazine));
    const float duration = parameters.reloadTimeInSeconds;
    float elapsed = 0;
    // A reload time of zero skips the loop, which also avoids dividing by zero, and refills
    // straight away.
    while (elapsed < duration) {
        elapsed += platform::Runtime::Current().deltaTime();
        // The inner clamp handles the last frame overshooting: 1.02 of 1.0 seconds reads the curve
        // at 1. The outer clamp keeps the curve's result within one full turn. From a start angle
        // of 30, progress 0.5 gives 210.
        const float progress = std::clamp(
            self->_reloadAnimationCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        self->transform()->SetLocalEulerAngles({0, 0, angle + 360 * progress});
        co_await platform::NextFrame(token);
    }
    // Ends exactly one turn on, whatever the curve's last value was; 30 becomes 390, which is the
    // same orientation.
    self->transform()->SetLocalEulerAngles({0, 0, angle + 360});
    self->_isReloading = false;
    self->_magazineSize = magazine;
}

platform::Task<> WeaponComponentRange::DoFlash(std::shared_ptr<WeaponComponentRange> self, float duration,
                                               platform::CancellationToken token) {
    // The reference is held locally and resolved again after the delay, because the flash object
    // may be destroyed during the wait.
    auto flash = self->_flash;
    if (!flash) co_return;
    flash->SetActive(true);
    co_await platform::Delay(duration, token);
    if (auto* object = flash.Get()) object->SetActive(false);
}

platform::Task<> WeaponComponentRange::DoRecoil(std::shared_ptr<WeaponComponentRange> self,
                                                platform::AnimationCurve curve, float duration,
                                                platform::CancellationToken token) {
    float elapsed = 0;
    // The shared pointer keeps the C++ object alive but not its scene object, hence the check
    // before each use of the transform.
    while (elapsed < duration && !self->IsDestroyed()) {
        // The curve yields the z angle itself, in degrees, and is read before time advances. With
        // a duration of 0.1 and frames of 0.04 it is sampled at 0, 0.4 and 0.8.
        const float angle = curve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        self->transform()->SetLocalEulerAngles({0, 0, angle});
        co_await platform::NextFrame(token);
        elapsed += platform::Runtime::Current().deltaTime();
    }
}

std::shared_ptr<const BulletData> WeaponComponentRange::BulletDataFor(const RangedWeaponData& data) {
    // The cache is keyed by the address of the data, so repeated volleys from the same weapon data
    // share one copy instead of allocating each time.
    if (_bulletDataSource != &data || !_bulletData) {
        _bulletDataSource = &data;
        _bulletData = std::make_shared<const BulletData>(data.dataByRarity.At(_currentRarityType).bulletData);
    }
    return _bulletData;
}

std::tuple<platform::Vector3, BulletComponentBase*, bool> WeaponComponentRange::InstantiateOrReuseBullet(
    platform::Transform* bulletRoot, bool isArmInDeadZone, const BulletData& /*bulletData*/,
    platform::ObjectRef<platform::Camera> camera) {
    BulletComponentBase* bullet = nullptr;
    // Searches from the newest bullet back. Destroyed entries resolve to null and are passed over.
    for (auto it = _bulletList.rbegin(); it != _bulletList.rend(); ++it) {
        auto* candidate = it->Get();
        if (candidate && candidate->IsAvailableToReuse()) {
            bullet = candidate;
            break;
        }
    }
    const bool reused = bullet != nullptr;
    if (!bullet) {
        bullet = platform::Instantiate(_currentBulletPrefab.Get(), bulletRoot);
        // Only new bullets are injected; a reused one keeps what it received when created. They
        // take the cached _bulletData, not the parameter, so BulletDataFor has to run before this
        // method or the bullet gets a null pointer.
        bullet->Inject(_bulletData, std::move(camera), _getNearestEnemiesWithinDistance, _getPlayerBaseDamage,
                       _weaponParameters);
        _bulletList.emplace_back(bullet);
    }
    // Without a muzzle the weapon's own transform gives both the position and the direction.
    platform::Transform* muzzle = _muzzle.Get() ? _muzzle.Get() : transform();
    bullet->transform()->SetPosition(muzzle->position());
    platform::Vector3 direction = muzzle->right();
    // Too short a vector becomes zero rather than being divided by a length near zero.
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : platform::Vector3();
    // Outside the dead zone the shot goes against the muzzle's right axis: (1, 0, 0) becomes (-1,
    // 0, 0). The direction is only returned; the caller has to apply it.
    if (!isArmInDeadZone) direction = -direction;
    return {direction, bullet, reused};
}

void WeaponComponentRange::UpdateMagazine() {
    // Going from 1 to 0 makes the next Shoot begin a reload, unless the weapon shoots without
    // ammunition. There is no lower limit here.
    --_magazineSize;
    if (_hudScreen) _hudScreen->SetBulletCounterText(std::to_string(_magazineSize));
}

PLATFORM_REGISTER_TYPE(WeaponComponentRange)

}  // namespace quorvex

/*
 * Declares the shared machinery of ranged weapons and the virtual Shoot that concrete weapons
 * extend. Set-up injects the level table, HUD, magazine size and reload sound through separate
 * calls. Derived classes then use the protected helpers to fetch bullet data, take a bullet from
 * the pool and lower the count. The reload, flash and recoil tasks stay private to this base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/render/Camera.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/tasks/Task.h"

#include "Data/Weapons/RangedWeaponData.h"
#include "Level/Weapons/BulletComponentBase.h"
#include "Level/Weapons/IBulletCounterDisplay.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Messages/Level/Combat.h"

namespace quorvex {

using BulletHitPublisher = std::shared_ptr<platform::IPublisher<BulletHitMessage>>;

// The base of the ranged weapons: magazine, reload spin, muzzle flash, recoil and the bullet pool.
class WeaponComponentRange : public WeaponComponentBase {
public:
    WeaponComponentRange() = default;
    WeaponComponentRange(const WeaponComponentRange& other);

    platform::ObjectRef<platform::Transform> _muzzle;
    platform::ObjectRef<platform::GameObject> _flash;
    // Maps the elapsed share of the reload, 0 to 1, to the share of a full turn; results outside 0
    // to 1 are clamped.
    platform::AnimationCurve _reloadAnimationCurve;
    platform::SerializableDictionary<GearRarityType, platform::ObjectRef<BulletComponentBase>> _bulletPrefabs;
    // Read through At on reaching Evolution, so it needs an entry for the weapon's rarity, whereas
    // a gap in _bulletPrefabs is tolerated in OnCreate.
    platform::SerializableDictionary<GearRarityType, platform::ObjectRef<BulletComponentBase>> _evoBulletPrefabs;

    void InjectWeaponData(std::shared_ptr<const RangedLevelTable> weaponParameters) {
        _weaponParameters = std::move(weaponParameters);
    }
    const RangedLevelTable* GetWeaponParameters() const { return _weaponParameters.get(); }
    void SetHudScreen(std::shared_ptr<IBulletCounterDisplay> hud);
    void SetMagazineSize(int32_t size);
    // Stays at its old value throughout a reload and jumps to the full size when the spin ends.
    int32_t GetMagazineSize() const { return _magazineSize; }
    void SetMuzzlePosition(platform::Vector3 position);
    void SetFlashPosition(platform::Vector3 position);
    void SetReloadSound(std::optional<std::string> id) { _reloadSound = std::move(id); }

    // One volley; every ranged weapon runs this base part first.
    virtual void Shoot(const RangedWeaponData& rangedWeaponData, platform::ObjectRef<platform::Transform> bulletRoot,
                       platform::ObjectRef<platform::Camera> camera, BulletHitPublisher bulletHitPublisher,
                       float shootingDuration, bool isArmInDeadZone, platform::CancellationToken token);

    const std::vector<platform::ObjectRef<BulletComponentBase>>& GetBulletPool() const { return _bulletList; }
    bool IsReloading() const { return _isReloading; }

    static void DescribeFields(platform::Fields<WeaponComponentRange>& fields);

protected:
    void OnCreate() override;
    void OnWeaponLevelChanged() override;

    // Reloading needs no test of its own here, because the count is refilled only once the reload
    // is finished.
    bool MagazineEmpty() const { return _magazineSize <= 0 && !_canShootWithoutAmmo; }
    // (direction, bullet, reused).
    std::tuple<platform::Vector3, BulletComponentBase*, bool> InstantiateOrReuseBullet(
        platform::Transform* bulletRoot, bool isArmInDeadZone, const BulletData& bulletData,
        platform::ObjectRef<platform::Camera> camera);
    void UpdateMagazine();
    // The bullet data of the weapon's rarity, shared with the bullets made from it.
    std::shared_ptr<const BulletData> BulletDataFor(const RangedWeaponData& data);

    std::shared_ptr<const RangedLevelTable> _weaponParameters;
    // Holds references to bullets in flight as well as idle ones; IsAvailableToReuse tells them
    // apart.
    std::vector<platform::ObjectRef<BulletComponentBase>> _bulletList;
    int32_t _magazineSize = 0;
    // Set by SetMagazineSize for unlimited ammunition. It blocks reloads and keeps MagazineEmpty
    // false.
    bool _canShootWithoutAmmo = false;
    bool _isReloading = false;
    std::shared_ptr<IBulletCounterDisplay> _hudScreen;
    std::optional<std::string> _reloadSound;
    // Used for new bullets only. Chosen in OnCreate and replaced when the weapon evolves.
    platform::ObjectRef<BulletComponentBase> _currentBulletPrefab;

private:
    // The tasks are static and take the weapon as a shared pointer by value, so the coroutine
    // frame owns it. A member coroutine would hold only a raw this across its waits.
    static platform::Task<> ReloadWeaponIfNeeded(std::shared_ptr<WeaponComponentRange> self, bool isArmInDeadZone,
                                                 platform::CancellationToken token);
    static platform::Task<> DoFlash(std::shared_ptr<WeaponComponentRange> self, float duration,
                                    platform::CancellationToken token);
    static platform::Task<> DoRecoil(std::shared_ptr<WeaponComponentRange> self, platform::AnimationCurve curve,
                                     float duration, platform::CancellationToken token);

    // Compared by address to see whether _bulletData is still current, and not dereferenced.
    const RangedWeaponData* _bulletDataSource = nullptr;
    std::shared_ptr<const BulletData> _bulletData;
};

}  // namespace quorvex

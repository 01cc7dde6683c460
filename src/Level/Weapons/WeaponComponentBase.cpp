/*
 * Holds what every weapon shares: level and rarity, the sprite renderer, power-up texts and
 * sprites, and the callbacks handed in at set-up. Inject and InjectHapticsAndCameraShakeHandlers
 * only store what they receive, for derived weapons to use later. A level change runs through
 * SetWeaponLevel into the virtual OnWeaponLevelChanged, whose base version raises the event. The
 * field descriptions list the serialized members by name, and level and rarity are not among them.
 */
#include "Level/Weapons/WeaponComponentBase.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Copies the described fields plus level and rarity, and nothing that was injected. Callbacks,
// haptic and camera handlers, configurations and event subscribers start empty in the copy, so a
// weapon cloned from a template needs its own Inject calls.
WeaponComponentBase::WeaponComponentBase(const WeaponComponentBase& other)
    : Component(other),
      _powerupId(other._powerupId),
      _spriteRenderer(other._spriteRenderer),
      _weaponPowerupData(other._weaponPowerupData),
      _weaponPowerupSprites(other._weaponPowerupSprites),
      _weaponEvoPowerupSprites(other._weaponEvoPowerupSprites),
      _isTutorialWeapon(other._isTutorialWeapon),
      _currentWeaponLevel(other._currentWeaponLevel),
      _currentRarityType(other._currentRarityType) {}

void WeaponPowerupData::DescribeFields(platform::Fields<WeaponPowerupData>& fields) {
    fields.Add("descriptionLocalizationKeys", &WeaponPowerupData::descriptionLocalizationKeys);
}

void WeaponPowerupSprites::DescribeFields(platform::Fields<WeaponPowerupSprites>& fields) {
    fields.Add("weaponPowerupSprites", &WeaponPowerupSprites::weaponPowerupSprites);
}

void WeaponComponentBase::DescribeFields(platform::Fields<WeaponComponentBase>& fields) {
    using W = WeaponComponentBase;
    fields.Add("_powerupId", &W::_powerupId)
        .Add("_spriteRenderer", &W::_spriteRenderer)
        .Add("_weaponPowerupData", &W::_weaponPowerupData)
        .Add("_weaponPowerupSprites", &W::_weaponPowerupSprites)
        .Add("_weaponEvoPowerupSprites", &W::_weaponEvoPowerupSprites)
        .Add("_isTutorialWeapon", &W::_isTutorialWeapon);
}

void WeaponComponentBase::Inject(FindTheNearestEnemiesCallback getNearestEnemies, FindTheNearestEnemyCallback getTheNearestEnemy,
                                 FindTheNearestEnemiesWithinDistanceCallback getNearestEnemiesWithinDistance,
                                 PlaySoundFunction playSound, std::function<float()> getPlayerBaseDamage,
                                 platform::ObjectRef<GearPresentationConfiguration> gearPresentationConfig,
                                 platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration) {
    _getNearestEnemies = std::move(getNearestEnemies);
    _getTheNearestEnemy = std::move(getTheNearestEnemy);
    _getNearestEnemiesWithinDistance = std::move(getNearestEnemiesWithinDistance);
    _playSoundAction = std::move(playSound);
    _getPlayerBaseDamage = std::move(getPlayerBaseDamage);
    _gearPresentationConfig = std::move(gearPresentationConfig);
    _slowDownConfiguration = std::move(slowDownConfiguration);
}

void WeaponComponentBase::InjectHapticsAndCameraShakeHandlers(std::shared_ptr<HapticHandler> haptics,
                                                              std::shared_ptr<CameraShakeHandler> cameraShake) {
    _hapticFeedbackHandler = std::move(haptics);
    _cameraShakeHandler = std::move(cameraShake);
}

// The level is stored before the hook runs, because overrides and listeners read
// _currentWeaponLevel. Setting the same level again still raises the event.
void WeaponComponentBase::SetWeaponLevel(PresentationWeaponLevel level) {
    _currentWeaponLevel = level;
    OnWeaponLevelChanged();
}

void WeaponComponentBase::OnWeaponLevelChanged() { OnWeaponLevelChangedEvent.Invoke(_currentWeaponLevel); }

void WeaponComponentBase::SetGunSprite(platform::ObjectRef<platform::Sprite> sprite) {
    // A missing renderer makes this a no-op.
    if (auto* renderer = _spriteRenderer.Get()) renderer->sprite = std::move(sprite);
}

void WeaponComponentBase::UpdateGunPositionAndRotation(platform::Vector3 position, float zRotation) {
    auto* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    // Moves the renderer's own transform, not the weapon's. The rotation is in degrees about z,
    // and x and y are reset to zero.
    renderer->transform()->SetPosition(position);
    renderer->transform()->SetEulerAngles({0, 0, zRotation});
}

std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>>
WeaponComponentBase::GetWeaponPowerupSprites() const {
    // Both tables are read through At with no fallback here, so each needs an entry for the
    // current rarity even if the caller wants just one sprite.
    return {_weaponPowerupSprites.weaponPowerupSprites.At(_currentRarityType),
            _weaponEvoPowerupSprites.weaponPowerupSprites.At(_currentRarityType)};
}

void WeaponComponentBase::PlaySound(const std::string& id, platform::CancellationToken token) const {
    // Silent until Inject has supplied a sound function, so weapons may call this without
    // checking.
    if (_playSoundAction) _playSoundAction(id, std::move(token));
}

PLATFORM_REGISTER_TYPE(WeaponComponentBase)

}  // namespace quorvex

/*
 * Declares the common weapon state and the hooks that melee and ranged weapons build on. Set-up
 * code fills it from outside through the Inject calls, SetRarity and SetWeaponLevel, and derived
 * classes read the protected members directly. Level changes are announced, through both a virtual
 * hook and an event, while rarity changes are not. That makes the order matter: rarity should be
 * in place before anything that looks data up by it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector3.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Gear/GearRarityType.h"
#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupLevel.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Level/Weapons/WeaponQueries.h"
#include "Messages/App/CameraShake.h"
#include "Messages/App/Haptics.h"

namespace quorvex {

class GearPresentationConfiguration;
class SlowDownConfiguration;

struct WeaponPowerupData {
    platform::SerializableDictionary<PowerupLevel, std::string> descriptionLocalizationKeys;

    static void DescribeFields(platform::Fields<WeaponPowerupData>& fields);
};

struct WeaponPowerupSprites {
    // One sprite per gear rarity. The same struct serves the normal and the evolution set.
    platform::SerializableDictionary<GearRarityType, platform::ObjectRef<platform::Sprite>> weaponPowerupSprites;

    static void DescribeFields(platform::Fields<WeaponPowerupSprites>& fields);
};

using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
using CameraShakeHandler = platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;

// The base of the one equipped weapon.
class WeaponComponentBase : public platform::Component {
public:
    WeaponComponentBase() = default;
    // Leaves out event subscribers and all injected members; see the definition.
    WeaponComponentBase(const WeaponComponentBase& other);

    PowerupId _powerupId{};
    platform::ObjectRef<platform::SpriteRenderer> _spriteRenderer;
    WeaponPowerupData _weaponPowerupData;
    WeaponPowerupSprites _weaponPowerupSprites;
    WeaponPowerupSprites _weaponEvoPowerupSprites;
    bool _isTutorialWeapon = false;

    // Raised by every level change with the new level.
    platform::Event<PresentationWeaponLevel> OnWeaponLevelChangedEvent;

    // Stores the callbacks and configurations without calling them, so nothing is computed from
    // them here. Derived classes that declare their own Inject hide this one, and a caller then
    // has to name the base class to reach it.
    void Inject(FindTheNearestEnemiesCallback getNearestEnemies, FindTheNearestEnemyCallback getTheNearestEnemy,
                FindTheNearestEnemiesWithinDistanceCallback getNearestEnemiesWithinDistance, PlaySoundFunction playSound,
                std::function<float()> getPlayerBaseDamage,
                platform::ObjectRef<GearPresentationConfiguration> gearPresentationConfig,
                platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration);
    void InjectHapticsAndCameraShakeHandlers(std::shared_ptr<HapticHandler> haptics,
                                             std::shared_ptr<CameraShakeHandler> cameraShake);

    // A plain assignment with no notification. Values already derived from the old rarity, such as
    // a chosen bullet prefab or the hammer's damage, stay as they were until the code that derives
    // them runs again.
    void SetRarity(GearRarityType rarity) { _currentRarityType = rarity; }
    GearRarityType GetRarityType() const { return _currentRarityType; }
    void SetWeaponLevel(PresentationWeaponLevel level);
    PresentationWeaponLevel GetWeaponLevel() const { return _currentWeaponLevel; }

    void SetGunSprite(platform::ObjectRef<platform::Sprite> sprite);
    void UpdateGunPositionAndRotation(platform::Vector3 position, float zRotation);

    const WeaponPowerupData& GetWeaponPowerupData() const { return _weaponPowerupData; }
    // (power-up sprite, evolution power-up sprite) for the current rarity.
    std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>> GetWeaponPowerupSprites() const;
    bool IsTutorialWeapon() const { return _isTutorialWeapon; }
    PowerupId GetPowerupId() const { return _powerupId; }

    void PlaySound(const std::string& id, platform::CancellationToken token) const;

    // Lets callers tell the two weapon families apart without a cast; WeaponComponentMelee
    // overrides it.
    virtual bool IsMelee() const { return false; }

    static void DescribeFields(platform::Fields<WeaponComponentBase>& fields);

protected:
    // An override has to call this version, since it is what raises OnWeaponLevelChangedEvent.
    virtual void OnWeaponLevelChanged();

    PresentationWeaponLevel _currentWeaponLevel = PresentationWeaponLevel::Level1;
    GearRarityType _currentRarityType = GearRarityType::Common;
    // The search callbacks are empty until Inject runs, and a copied weapon has none, so test them
    // before calling.
    FindTheNearestEnemiesCallback _getNearestEnemies;
    FindTheNearestEnemyCallback _getTheNearestEnemy;
    FindTheNearestEnemiesWithinDistanceCallback _getNearestEnemiesWithinDistance;
    PlaySoundFunction _playSoundAction;
    // Kept as a function rather than a number; the ranged weapon hands it on to each new bullet.
    std::function<float()> _getPlayerBaseDamage;
    platform::ObjectRef<GearPresentationConfiguration> _gearPresentationConfig;
    platform::ObjectRef<SlowDownConfiguration> _slowDownConfiguration;
    std::shared_ptr<HapticHandler> _hapticFeedbackHandler;
    std::shared_ptr<CameraShakeHandler> _cameraShakeHandler;
};

}  // namespace quorvex

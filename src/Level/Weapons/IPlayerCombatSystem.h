/*
 * Defines what the player's weapons and the code that drives them need from combat: the enemy
 * query callbacks and the interface that creates a weapon and runs its attacks. Inject supplies
 * the player, the input and the targeting first, then InstantiateAndSetupWeapon yields the weapon
 * that the attack calls take. Melee, sweep and arm animation are tasks to await, while a ranged
 * shot returns at once. The cancellation token passed to each of these calls bounds the work it
 * starts.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearRarityType.h"
#include "Data/Level/LevelState.h"
#include "Data/Weapons/BaseWeaponData.h"
#include "Data/Weapons/MeleeWeaponData.h"
#include "Data/Weapons/RangedWeaponData.h"
#include "Data/Weapons/RegularMeleeData.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

// Forward declarations are enough, since these types appear below as references and as ObjectRef
// arguments. They spare each user of the callbacks the weapon and enemy headers.
class EnemyBehaviourBase;
class PlayerTargeting;
class PlayerSweepComponent;
class WeaponComponentBase;
class WeaponComponentMelee;
class WeaponComponentRange;

// The player's enemy queries, as the weapons take them. An empty list means none was found.
using FindTheNearestEnemyCallback = std::function<platform::ObjectRef<EnemyBehaviourBase>(float maximumDistance)>;
using FindTheNearestEnemiesCallback = std::function<std::vector<platform::ObjectRef<EnemyBehaviourBase>>(
    int32_t count, float maximumDistance, platform::Vector3 searchPosition)>;
using FindTheNearestEnemiesWithinDistanceCallback =
    std::function<std::vector<platform::ObjectRef<EnemyBehaviourBase>>(float maximumDistance,
                                                                       platform::Vector3 searchPosition)>;

// Implementations are held through this type and may be deleted through it, hence the virtual
// destructor.
class IPlayerCombatSystem {
public:
    virtual ~IPlayerCombatSystem() = default;
    // Comes before the other calls. targeting is a plain reference with no ownership, so it has to
    // outlive the system and the query callbacks made from it. weaponName selects the rows of the
    // weapon configuration that hits are computed from.
    virtual void Inject(std::shared_ptr<IJoystick> joystick, platform::ObjectRef<PlayerView> playerView,
                        std::shared_ptr<LevelState> levelState,
                        platform::ObjectRef<PlayerSweepComponent> playerSweepComponent, PlayerTargeting& targeting,
                        const std::string& weaponName) = 0;
    // Fails when the template carries no weapon component.
    virtual platform::ObjectRef<WeaponComponentBase> InstantiateAndSetupWeapon(
        platform::ObjectRef<platform::GameObject> weaponPrefab, GearRarityType rarity,
        platform::ObjectRef<platform::Sprite> weaponSprite, std::shared_ptr<const BaseWeaponData> weaponData,
        platform::CancellationToken cancellationToken) = 0;
    // Ends when the attack has ended.
    virtual platform::Task<> StartMeleeCombat(platform::ObjectRef<WeaponComponentMelee> weapon,
                                              std::shared_ptr<const MeleeWeaponData> weaponData, float attackingSpeed,
                                              platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                              platform::ObjectRef<platform::Transform> playerBulletRoot,
                                              platform::CancellationToken cancellationToken) = 0;
    // Ends when the sweep has played.
    virtual platform::Task<> StartSweepAnimation(platform::ObjectRef<WeaponComponentMelee> weapon,
                                                 std::shared_ptr<const RegularMeleeData> weaponData,
                                                 platform::CancellationToken cancellationToken) = 0;
    // Fires once and returns; the reload and animations run as their own tasks.
    virtual void StartRangedCombat(platform::ObjectRef<WeaponComponentRange> weapon, float attackingSpeed,
                                   std::shared_ptr<const RangedWeaponData> weaponData,
                                   platform::ObjectRef<platform::Transform> bulletRoot, const std::string& weaponName,
                                   platform::CancellationToken cancellationToken) = 0;
    // Awaitable on its own, and also a step of a thrown melee attack.
    virtual platform::Task<> DoArmAnimation(platform::ObjectRef<WeaponComponentBase> weapon, float attackingSpeed,
                                            std::shared_ptr<const BaseWeaponData> weaponData,
                                            platform::CancellationToken cancellationToken) = 0;
    // The position is a point to aim at, not a direction; the adjustment is in degrees.
    virtual void UpdateArmRotation(platform::Vector3 targetPosition, float armAngleAdjustment) = 0;
};

}  // namespace quorvex

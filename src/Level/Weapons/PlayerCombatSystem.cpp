/*
 * Sets up the player's weapon and turns its attacks into enemy damage. Inject wires the player,
 * the targeting queries and the sweep area, whose enter and exit events maintain the list of
 * enemies in melee range; InstantiateAndSetupWeapon then creates the current weapon. Ranged shots
 * come back as BulletHitMessage and melee swings walk the list, and both end in DoEnemyHit, which
 * computes the damage from the player's stats and the current weapon's configuration.
 * UpdateArmRotation records whether the arm is in its dead zone for the next shot. Weapons without
 * automatic aim are steered by the DoManualAim loop.
 */
#include "Level/Weapons/PlayerCombatSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/ForgetContexts.h"
#include "Data/Weapons/BananaWeaponData.h"
#include "Data/Weapons/RangedMeleeData.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/PlayerTargeting.h"
#include "Level/Weapons/WeaponAxeController.h"
#include "Level/Weapons/WeaponBatController.h"
#include "Level/Weapons/WeaponComponentRange.h"
#include "Level/Weapons/WeaponErrors.h"
#include "Level/Weapons/WeaponGeometry.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "Level/Weapons/WeaponShotgunController.h"
#include "Level/Weapons/WeaponSounds.h"
#include "Utils/IRandomSource.h"
#include "Utils/Scene/Vector2Extension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {
// Multiplies a critical hit after the other bonuses: 20 damage becomes 20 * 1.75 = 35.
constexpr float kCriticalFactor = 1.75f;

// The first entry with the id wins, should the list hold it twice; 0 means the powerup has no
// entry.
int32_t SavedLevel(const std::vector<PowerupLevelStateData>& list, PowerupId id) {
    for (const auto& entry : list) {
        if (entry.powerupID == id) return entry.currentLevel;
    }
    return 0;
}
}  // namespace

// The subscribers are optional, and a missing one just leaves its feature out. The handlers
// capture this, so their subscriptions are kept as members. The pause flag they set is read by
// DoManualAim, which leaves its aiming loop on it.
PlayerCombatSystem::PlayerCombatSystem(Dependencies dependencies) : _d(std::move(dependencies)) {
    if (_d.pausedSubscriber) {
        _subscriptions.push_back(_d.pausedSubscriber->Subscribe([this](const GamePausedMessage&) { _isPaused = true; }));
    }
    if (_d.resumedSubscriber) {
        _subscriptions.push_back(
            _d.resumedSubscriber->Subscribe([this](const GameResumedMessage&) { _isPaused = false; }));
    }
    // Closes the path of a ranged shot: StartRangedCombat gives the weapon the publisher, and the
    // hit arrives here. The killed-or-not result matters to the melee loop alone and is dropped.
    if (_d.bulletHitSubscriber) {
        _subscriptions.push_back(_d.bulletHitSubscriber->Subscribe(
            [this](const BulletHitMessage& message) { DoEnemyHit(message.objectHit.Get()); }));
    }
}

PlayerCombatSystem::~PlayerCombatSystem() = default;

// Has to run before a weapon is created, because the weapon is handed the callbacks built here and
// is placed on the view stored here.
void PlayerCombatSystem::Inject(std::shared_ptr<IJoystick> joystick, platform::ObjectRef<PlayerView> playerView,
                                std::shared_ptr<LevelState> levelState,
                                platform::ObjectRef<PlayerSweepComponent> playerSweepComponent,
                                PlayerTargeting& targeting, const std::string& weaponName) {
    _joystick = std::move(joystick);
    _playerView = std::move(playerView);
    _levelState = std::move(levelState);
    _playerSweepComponent = std::move(playerSweepComponent);
    // targeting is captured by reference in all three callbacks, so it must live as long as this
    // system and the weapons that were given them.
    _getTheNearestEnemy = [&targeting](float maximumDistance) {
        return targeting.FindTheNearestEnemy(maximumDistance);
    };
    _getNearestEnemies = [&targeting](int32_t count, float maximumDistance, platform::Vector3 position) {
        return targeting.FindTheNearestEnemies(count, maximumDistance, position);
    };
    _getNearestEnemiesWithinDistance = [&targeting](float maximumDistance, platform::Vector3 position) {
        return targeting.FindTheNearestEnemiesWithinDistance(maximumDistance, position);
    };
    _weaponName = weaponName;
    // Without a sweep component nothing fills the melee list, and a regular swing then finds no
    // one to hit.
    if (auto* sweep = _playerSweepComponent.Get()) {
        _enterSubscription =
            sweep->OnEnemyEnterMeleeRange.Subscribe([this](platform::Transform* node) { OnEnemyEnterMeleeRange(node); });
        _exitSubscription =
            sweep->OnEnemyExitMeleeRange.Subscribe([this](platform::Transform* node) { OnEnemyExitMeleeRange(node); });
    }
}

void PlayerCombatSystem::Dispose() {
    if (!_playerSweepComponent.Get()) return;
    _enterSubscription = {};
    _exitSubscription = {};
    _systemCts.Cancel();
}

WeaponComponentBase* PlayerCombatSystem::GetCurrentWeapon() const { return _currentWeapon.Get(); }

// Evolution is checked first and outranks the active powerup: evolution at 2 with active at 1
// gives Evolution, while evolution at 1 with active at 2 gives Level2. Tutorial weapons and a
// level without powerup data stay at Level1.
PresentationWeaponLevel PlayerCombatSystem::ChoosePresentationLevel(const LevelState* levelState,
                                                                    bool isTutorialWeapon) {
    if (!levelState || !levelState->powerupRelatedData || isTutorialWeapon) return PresentationWeaponLevel::Level1;
    const auto& list = levelState->powerupRelatedData->powerupLevelStateDataList;
    if (list.empty()) return PresentationWeaponLevel::Level1;
    if (SavedLevel(list, PowerupId::WeaponEvolutionPowerup) == 2) return PresentationWeaponLevel::Evolution;
    switch (SavedLevel(list, PowerupId::WeaponActivePowerup)) {
        case 1: return PresentationWeaponLevel::Level1;
        case 2: return PresentationWeaponLevel::Level2;
        default: return PresentationWeaponLevel::Level3;
    }
}

// Copies the template, wires the copy to this system, applies rarity, sprite, position and level,
// and attaches it to the player's slot. weaponData must not be null, and Inject must have run. The
// result also becomes the current weapon, which later hits take their bonuses from.
platform::ObjectRef<WeaponComponentBase> PlayerCombatSystem::InstantiateAndSetupWeapon(
    platform::ObjectRef<platform::GameObject> weaponPrefab, GearRarityType rarity,
    platform::ObjectRef<platform::Sprite> weaponSprite, std::shared_ptr<const BaseWeaponData> weaponData,
    platform::CancellationToken cancellationToken) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({SystemToken(), cancellationToken});
    // Looked up before the copy is made, so a failure here leaves no stray object in the scene.
    const BaseDataByRarity& placement = weaponData->baseDataByRarity.At(rarity);
    auto* copy = platform::Instantiate(weaponPrefab.Get());
    auto* weapon = copy->GetComponent<WeaponComponentBase>();
    if (!weapon) {
        // The copy is already in the scene at this point, so it has to go before the exception
        // leaves.
        platform::Object::Destroy(copy);
        throw platform::MissingReferenceException(WeaponErrors::WeaponPrefabWithoutBase());
    }
    weapon->SetRarity(rarity);
    // The weapon keeps these callbacks, so they hold the system weakly: a strong pointer would let
    // a weapon keep the system alive. Once the system is gone, sounds are skipped and the base
    // damage reads 0.
    std::weak_ptr<PlayerCombatSystem> weak = weak_from_this();
    weapon->Inject(
        _getNearestEnemies, _getTheNearestEnemy, _getNearestEnemiesWithinDistance,
        [weak](const std::string& id, platform::CancellationToken token) {
            if (auto self = weak.lock()) self->PlaySound(id, std::move(token));
        },
        [weak] {
            auto self = weak.lock();
            return self ? self->GetBasePlayerDamage() : 0.0f;
        },
        _d.gearPresentationConfiguration, _d.slowDownConfiguration);
    weapon->SetGunSprite(weaponSprite);
    weapon->UpdateGunPositionAndRotation(placement.initialWeaponPosition, placement.initialZWeaponRotation);
    weapon->SetWeaponLevel(ChoosePresentationLevel(_levelState.get(), weapon->IsTutorialWeapon()));
    // Both casts must succeed: the weapon has to be able to take the positions, and the data has
    // to carry them.
    auto* ranged = dynamic_cast<WeaponComponentRange*>(weapon);
    const auto* rangedData = dynamic_cast<const RangedWeaponData*>(weaponData.get());
    if (ranged && rangedData) {
        const RangedDataByRarity& byRarity = rangedData->dataByRarity.At(rarity);
        ranged->SetMuzzlePosition(byRarity.muzzlePosition);
        ranged->SetFlashPosition(byRarity.flashPosition);
    }
    if (auto* view = _playerView.Get()) {
        platform::Transform* slot = weapon->IsMelee() ? view->GetMeleeWeaponSlot() : view->GetRangeWeaponSlot();
        // Attached without keeping its world placement, then zeroed, so the copy sits exactly on
        // the slot and follows the player.
        copy->transform()->SetParent(slot, false);
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalRotation(platform::Quaternion::identity());
        // The data type decides who aims. Ranged and banana weapons, and ranged melee with
        // automatic aim, hide the arrow; data of neither kind starts the manual aiming loop.
        if (rangedData || dynamic_cast<const BananaWeaponData*>(weaponData.get())) {
            view->HandleDirectionalArrow(false);
        } else if (const auto* rangedMelee = dynamic_cast<const RangedMeleeData*>(weaponData.get())) {
            if (rangedMelee->hasAutoAim) view->HandleDirectionalArrow(false);
        } else {
            TaskExtensions::Forget(platform::SuppressCancellationThrow(DoManualAim(
                                       shared_from_this(), platform::ObjectRef<WeaponComponentBase>(weapon), linked.Token())),
                                   ForgetContexts::PlayerCombatSystem1);
        }
    }
    // Inject comes first, as it provides the node for the flames that the next call sets up;
    // without a scene system that node is empty.
    if (auto* bat = dynamic_cast<WeaponBatController*>(weapon)) {
        bat->Inject(_d.sceneSystem ? _d.sceneSystem->AllocateChildRootNode("BatEvolutionParticleParent")
                                   : platform::ObjectRef<platform::Transform>());
        bat->InitializeEvolutionFlames();
    }
    _currentWeapon = platform::ObjectRef<WeaponComponentBase>(weapon);
    return _currentWeapon;
}

// Returns true when the enemy is dead after the hit, which tells the melee loop that the entry has
// left the list. Weapon bonuses come from the current weapon at the moment of impact, not from the
// one that fired the bullet.
bool PlayerCombatSystem::DoEnemyHit(platform::GameObject* node) {
    if (!node || node->IsDestroyed()) return false;
    auto* enemy = node->GetComponent<EnemyBehaviourBase>();
    if (!enemy || enemy->IsDestroyed()) return false;
    float chance = _d.statsSystem->GetStat(PlayerStats::PlayerCriticChance);
    float damage = _d.statsSystem->GetStat(PlayerStats::PlayerDamage);
    WeaponComponentBase* weapon = _currentWeapon.Get();
    float bonusDamage = 0;
    float bonusChance = 0;
    const WeaponSystemConfiguration* config = _d.weaponSystemConfiguration.Get();
    const RangedWeaponParameters* ranged = nullptr;
    // A tutorial weapon, no weapon or no configuration leaves both bonuses at 0, so the player's
    // bare stats apply.
    if (weapon && !weapon->IsTutorialWeapon() && config) {
        if (dynamic_cast<WeaponComponentRange*>(weapon)) {
            // Kept as a pointer because the shotgun step below needs the same row again.
            ranged = &config->Ranged(_weaponName, weapon->GetRarityType(), weapon->GetWeaponLevel());
            bonusDamage = ranged->damagePercentageOfBase;
            bonusChance = ranged->additionalCriticalChancePercentage;
        } else if (dynamic_cast<WeaponComponentMelee*>(weapon)) {
            const auto& melee = config->Melee(_weaponName, weapon->GetRarityType(), weapon->GetWeaponLevel());
            bonusDamage = melee.percentOfBaseDamage;
            bonusChance = melee.criticalChance;
        }
    }
    // The bonus is a fraction rather than a whole percentage: 20 damage with 0.5 gives 20 + 20 *
    // 0.5 = 30.
    damage += damage * bonusDamage;
    if (ranged && dynamic_cast<WeaponShotgunController*>(weapon)) {
        const auto& special = ranged->specialWeaponParameters;
        const float range = special.At(SpecialWeaponParameters::ShotgunRangeDistance);
        const float factor = special.At(SpecialWeaponParameters::ShotgunRangeDamage);
        auto* view = _playerView.Get();
        // Measured from the player to the enemy at impact, with the limit itself still in range.
        // Without a view the factor is not applied.
        if (view && platform::Vector3::Distance(node->transform()->position(), view->transform()->position()) <= range) {
            damage *= factor;
        }
    }
    // The two chances add up and stop at 1: 0.1 and 0.05 give 0.15, while 0.7 and 0.5 give 1.
    const float critical = std::min(1.0f, chance + bonusChance);
    const bool isCritical = _d.random->NextFloat() < critical;
    if (isCritical) damage *= kCriticalFactor;
    // The fraction is dropped only here, after all factors: 21 * 1.75 = 36.75 deals 36.
    enemy->DealEnemyDamage(platform::Math::TruncateTo<int32_t>(damage), isCritical, false, SystemToken());
    if (!enemy->IsEnemyDead()) return false;
    // A dead enemy leaves the list now instead of waiting for an exit event, or the next swing
    // would still find it there.
    std::erase_if(_listOfEnemyInMeleeRange, [node](const auto& entry) { return entry.raw() == node->transform(); });
    return true;
}

void PlayerCombatSystem::OnEnemyEnterMeleeRange(platform::Transform* node) {
    if (!node || !node->gameObject()->GetComponent<EnemyBehaviourBase>()) return;
    // Repeated enter events for one enemy must not list it twice, or a single swing would hit it
    // twice.
    for (const auto& entry : _listOfEnemyInMeleeRange) {
        if (entry.raw() == node) return;
    }
    _listOfEnemyInMeleeRange.emplace_back(node);
}

void PlayerCombatSystem::OnEnemyExitMeleeRange(platform::Transform* node) {
    // Compares pointers without touching the node, so a node that was never listed changes
    // nothing.
    std::erase_if(_listOfEnemyInMeleeRange, [node](const auto& entry) { return entry.raw() == node; });
}

// Hits each enemy in melee range once. A bat also pushes them away from the player, provided the
// gear configuration has bat data; for other weapons push stays null and the swing deals damage
// alone.
void PlayerCombatSystem::DamageAndKnockBackEnemy(WeaponComponentMelee* weapon) {
    const PushBackData* push = nullptr;
    const bool isBat = dynamic_cast<WeaponBatController*>(weapon) != nullptr;
    if (isBat) {
        const auto* gear = _d.gearPresentationConfiguration.Get();
        if (gear && gear->batWeaponData) push = &gear->batWeaponData->dataByLevel.At(weapon->GetWeaponLevel()).pushBackData;
    }
    const platform::Vector3 origin = _playerView.Get() ? _playerView->transform()->localPosition() : platform::Vector3();
    // The count is fixed at the start, so enemies added during the loop wait for the next swing.
    // DoEnemyHit erases a killed enemy, which moves the next one into slot i: with A, B and C,
    // killing A leaves B and C, n = 2 and i = 0, so B is next. The second bound covers a list that
    // shrinks in other ways meanwhile.
    size_t n = _listOfEnemyInMeleeRange.size();
    size_t i = 0;
    while (i < n && i < _listOfEnemyInMeleeRange.size()) {
        platform::Transform* node = _listOfEnemyInMeleeRange[i].Get();
        if (!node) {
            ++i;
            continue;
        }
        // Started before the damage, while the enemy still counts as alive, so the blow that kills
        // it pushes it too. The push gets an empty token and is not tied to the attack's
        // cancellation.
        if (push) {
            auto* enemy = node->gameObject()->GetComponent<EnemyBehaviourBase>();
            if (enemy && !enemy->IsDestroyed() && !enemy->IsEnemyDead()) {
                TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DoEnemyPushBack(
                                           push->animationCurve, push->speed, push->time, origin,
                                           platform::CancellationToken::None())),
                                       ForgetContexts::PlayerCombatSystem5);
            }
        }
        if (DoEnemyHit(node->gameObject())) {
            --n;
        } else {
            ++i;
        }
    }
}

// Turns a target angle, where 0 is straight up and -90 is to the right, into the arm's angle and
// reports whether the target lies behind the player. With an adjustment of 10 and a target to the
// right, a player facing left gets -90 - 10 = -100 and true; one facing right gets 10 + 90 = 100
// and false.
std::pair<float, bool> PlayerCombatSystem::ArmAngleForTarget(float angle, float adjustment, bool isPlayerTurnedToLeft) {
    if (isPlayerTurnedToLeft) {
        const bool dead = angle >= -131 && angle <= -29;
        return {dead ? angle - adjustment : angle + adjustment, dead};
    }
    // The left side takes two ranges because the incoming angle runs from -270 to 90 and wraps
    // there: straight left is 90, while down and left is -135 - 90 = -225.
    const bool dead = (angle >= 20 && angle <= 90) || (angle >= -360 && angle <= -210);
    return {dead ? -angle - adjustment : adjustment - angle, dead};
}

std::pair<float, bool> PlayerCombatSystem::IsArmDisplaced(platform::Vector3 target, float adjustment) const {
    auto* view = _playerView.Get();
    const platform::Vector3 from = view ? view->transform()->localPosition() : platform::Vector3();
    // Atan2 measures from the right-hand axis; taking off 90 moves zero to straight up. A target
    // level with the player on the right gives 0 - 90 = -90. Without a view, the origin and a
    // left-facing player are assumed.
    const float angle = platform::FloatMath::Atan2(target.y - from.y, target.x - from.x) * kRadToDeg - 90;
    return ArmAngleForTarget(angle, adjustment, view ? view->IsPlayerTurnedToLeft() : true);
}

void PlayerCombatSystem::UpdateArmRotation(platform::Vector3 targetPosition, float armAngleAdjustment) {
    const auto [armAngle, inDeadZone] = IsArmDisplaced(targetPosition, armAngleAdjustment);
    // Remembered for StartRangedCombat, so a shot uses the state of the latest aim; aim first,
    // then fire.
    _isArmInDeadZone = inDeadZone;
    if (auto* view = _playerView.Get()) view->UpdateDirectionArm(armAngle, inDeadZone);
}

float PlayerCombatSystem::GetBasePlayerDamage() const { return _d.statsSystem->GetStat(PlayerStats::PlayerDamage); }

void PlayerCombatSystem::PlaySound(const std::string& id, platform::CancellationToken token) const {
    if (_d.playSound) _d.playSound->Invoke(PlaySoundRequest{id, 0, 0, std::move(token)});
}

void PlayerCombatSystem::StartRangedCombat(platform::ObjectRef<WeaponComponentRange> weapon, float attackingSpeed,
                                           std::shared_ptr<const RangedWeaponData> weaponData,
                                           platform::ObjectRef<platform::Transform> bulletRoot,
                                           const std::string& /*weaponName*/,
                                           platform::CancellationToken cancellationToken) {
    auto* ranged = weapon.Get();
    if (!ranged || !weaponData) return;
    // Without a camera system the weapon is given an empty camera reference.
    platform::ObjectRef<platform::Camera> camera = _d.cameraSystem ? _d.cameraSystem->GetCamera() : nullptr;
    // Returns without waiting for a hit. The damage is dealt later, when a bullet reports its
    // contact through the publisher.
    ranged->Shoot(*weaponData, std::move(bulletRoot), std::move(camera), _d.bulletHitPublisher, attackingSpeed,
                  _isArmInDeadZone, std::move(cancellationToken));
}

platform::Task<> PlayerCombatSystem::DoArmAnimation(platform::ObjectRef<WeaponComponentBase> weapon,
                                                    float attackingSpeed,
                                                    std::shared_ptr<const BaseWeaponData> weaponData,
                                                    platform::CancellationToken cancellationToken) {
    auto* view = _playerView.Get();
    auto* live = weapon.Get();
    if (!view || !live || !weaponData) co_return;
    // Ends 0.01 before the shorter of the two times, so the arm is done before the next attack is
    // due: a curve of 0.5 with an attack speed of 0.3 plays for 0.29.
    co_await view->DoCombatAnimation(live->IsMelee(), weaponData->armCurve,
                                     std::min(weaponData->durationArmCurve, attackingSpeed) - 0.01f,
                                     std::move(cancellationToken));
}

platform::Task<> PlayerCombatSystem::StartSweepAnimation(platform::ObjectRef<WeaponComponentMelee> weapon,
                                                         std::shared_ptr<const RegularMeleeData> weaponData,
                                                         platform::CancellationToken cancellationToken) {
    auto* sweep = _playerSweepComponent.Get();
    auto* live = weapon.Get();
    if (!sweep || !live || !weaponData) co_return;
    const SweepData& data = weaponData->regularDataByLevel.At(live->GetWeaponLevel()).sweepData;
    // Set before playing, since the sweep component is shared and may still have the placement of
    // another level.
    sweep->UpdateSweepPositionAndScale(data.sweepYPosition, data.sweepScale);
    co_await sweep->PlaySweepMelee(std::move(cancellationToken), data.sweepSpeed);
}

// Thrown weapons, with RangedMeleeData, play the arm animation and wait for the throw to finish.
// Regular melee weapons skip that block and strike whoever is on the melee list straight away,
// with no wait before the hit.
platform::Task<> PlayerCombatSystem::StartMeleeCombat(platform::ObjectRef<WeaponComponentMelee> weapon,
                                                      std::shared_ptr<const MeleeWeaponData> weaponData,
                                                      float attackingSpeed,
                                                      platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                                      platform::ObjectRef<platform::Transform> playerBulletRoot,
                                                      platform::CancellationToken cancellationToken) {
    // Holds the system across the waits below; it must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    auto* melee = weapon.Get();
    if (!melee || !weaponData) co_return;
    if (auto rangedMelee = std::dynamic_pointer_cast<const RangedMeleeData>(weaponData)) {
        // With no enemy in reach the attack ends before any animation, throw or sound.
        if (!_getTheNearestEnemy || !_getTheNearestEnemy(rangedMelee->maximumDistanceForAiming)) co_return;
        const bool isEvo = melee->GetWeaponLevel() == PresentationWeaponLevel::Evolution;
        auto* hammer = dynamic_cast<WeaponHammerController*>(melee);
        // An evolved hammer is thrown without the arm swing. For the others the swing is awaited,
        // while the arm's return is only started, so it plays alongside the throw.
        if (!(hammer && isEvo)) {
            co_await DoArmAnimation(platform::ObjectRef<WeaponComponentBase>(melee), attackingSpeed, weaponData,
                                    cancellationToken);
            if (auto* view = _playerView.Get()) {
                TaskExtensions::Forget(
                    platform::SuppressCancellationThrow(view->DoReturnArmAnimation(
                        rangedMelee->armReturnAnimationCurve, rangedMelee->armReturnAnimationDuration, cancellationToken)),
                    ForgetContexts::PlayerCombatSystem6);
            }
        }
        // Fetched again because the weapon may have been destroyed during the wait; both casts
        // then give null and no throw starts. The same holds for the fetch after this block.
        melee = weapon.Get();
        if (auto* liveHammer = dynamic_cast<WeaponHammerController*>(melee)) {
            co_await liveHammer->ThrowHammer(rangedMelee, detachedWeaponRoot, playerBulletRoot, isEvo, cancellationToken);
        } else if (auto* axe = dynamic_cast<WeaponAxeController*>(melee)) {
            co_await axe->ThrowAxe(rangedMelee, detachedWeaponRoot, rangedMelee->maximumDistanceForAiming, isEvo,
                                   playerBulletRoot, cancellationToken);
        }
    }
    melee = weapon.Get();
    if (!melee) co_return;
    auto* bat = dynamic_cast<WeaponBatController*>(melee);
    // Enemies on the list turn the swing into a hit. An empty list, or data of another type such
    // as a throw's, gets the swing sound alone.
    if (std::dynamic_pointer_cast<const RegularMeleeData>(weaponData) && !_listOfEnemyInMeleeRange.empty()) {
        if (bat) PlaySound(WeaponSounds::EnemyHitByBat, cancellationToken);
        DamageAndKnockBackEnemy(melee);
    } else {
        PlaySound(WeaponSounds::MeleeSwing, cancellationToken);
    }
    // Flames follow each swing of an evolved bat, whether or not it hit anyone, and are not
    // awaited, so the attack can end while they fly.
    if (bat && bat->GetWeaponLevel() == PresentationWeaponLevel::Evolution) {
        const platform::Vector3 at = _playerView.Get() ? _playerView->transform()->localPosition() : platform::Vector3();
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(bat->ThrowFlames(at, _playerSweepComponent, cancellationToken)),
            ForgetContexts::PlayerCombatSystem7);
    }
}

// Alternates between waiting for the stick with the arrow hidden and following the stick frame by
// frame with it shown. It takes the system as a shared pointer, so the loop's state stays valid
// for as long as it runs.
platform::Task<> PlayerCombatSystem::DoManualAim(std::shared_ptr<PlayerCombatSystem> self,
                                                 platform::ObjectRef<WeaponComponentBase> weapon,
                                                 platform::CancellationToken token) {
    // The square of a length of 0.00001, so just about any deflection of the stick counts as
    // movement.
    auto moving = [self] { return self->_joystick && self->_joystick->Direction().sqrMagnitude() >= 1e-10f; };
    while (!token.IsCancellationRequested()) {
        if (auto* view = self->_playerView.Get()) view->HandleDirectionalArrow(false);
        auto input = platform::WaitUntil(moving, token);
        co_await input;
        if (auto* view = self->_playerView.Get()) view->HandleDirectionalArrow(true);
        while (!token.IsCancellationRequested()) {
            // Either a released stick or a pause goes back to the outer loop, which hides the
            // arrow again.
            if (!moving() || self->_isPaused) break;
            // normalized() needs a direction with a length, which the moving() check above has
            // just confirmed.
            const float angle = Vector2Extension::GetRotationAngleFromJoystickDirection(
                self->_joystick->Direction().normalized());
            if (auto* view = self->_playerView.Get()) view->UpdateDirectionArrowAndArm(angle);
            // The sweep turns with the arrow, so the enemies on the melee list are those in the
            // direction the player aims.
            if (auto* sweep = self->_playerSweepComponent.Get()) sweep->UpdateDirectionSweep(angle);
            co_await platform::NextFrame(token);
        }
        // A pause with the stick held would otherwise restart in the same frame.
        co_await platform::NextFrame(token);
    }
    if (auto* live = weapon.Get()) platform::Object::Destroy(live->gameObject());
}

}  // namespace quorvex

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactFilter.h"
#include "platform/render/IVisibilityHandler.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Enemies/InstantiatedEnemyData.h"
#include "Data/Enemies/SlowdownData.h"
#include "Data/Gear/ElementType.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"

namespace platform {
class BoxCollider2D;
class Camera;
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class IGameplayFreezeService;

// The component every enemy carries, swarm member to boss. The enemy system hands it its
// callbacks in Initialize; from then on it runs itself in the frame step and in tasks that end
// with its _destroyCts. Weapons and power-ups reach it only through the virtual operations.
// Pooled: removal deactivates the object, ResetForReuse readies it for its next life.
class EnemyBehaviourBase : public platform::Component, public platform::IVisibilityHandler {
public:
    using GetPlayerTransform = std::function<platform::ObjectRef<platform::Transform>()>;
    using RemoveEnemy = std::function<void(int32_t enemyIndex)>;
    using EnemyAction = std::function<void(EnemyBehaviourBase* enemy)>;
    // The returned text object is not used by the enemy.
    using SpawnFlyText = std::function<platform::ObjectRef<platform::GameObject>(platform::Vector3 position,
                                                                                 const std::string& text, bool isCritical)>;
    using PlaySoundAction = std::function<void(const std::string& soundId, float pitchRandomVariation,
                                               platform::CancellationToken token)>;
    using StopSoundAction = std::function<void(const std::string& soundId)>;
    using SpawnMultipleEnemies =
        std::function<platform::Task<>(int32_t count, InstantiatedEnemyData enemyData, bool forceSpawn)>;
    using SpawnSingleEnemy = std::function<platform::Task<EnemyBehaviourBase*>(InstantiatedEnemyData enemyData)>;

    static constexpr int NeighborBufferSize = 12;
    static constexpr float NeighborRadius = 0.5f;
    static constexpr float PlayerSampleInterval = 0.1f;
    static constexpr float BoundsRefreshInterval = 0.5f;

    EnemyBehaviourBase();
    EnemyBehaviourBase(const EnemyBehaviourBase& other);
    ~EnemyBehaviourBase() override;

    // Editor settings of the enemy template.
    EnemyType _enemyType = EnemyType::Basic;
    EnemyStyle _enemyStyle = EnemyStyle::Melee;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::Transform> _baseTransform;
    platform::ObjectRef<platform::ParticleSystem> _deathParticleSystem;
    platform::ObjectRef<platform::ParticleSystem> _shockParticleSystem;
    platform::AnimationCurve _enemyHitShaderCurve;
    float _hitShaderCurveDuration = 0.2f;
    platform::AnimationCurve _enemyShockShaderCurve;
    float _shockShaderCurveDuration = 0.3f;
    platform::ObjectRef<platform::SpriteRenderer> _spriteRenderer;
    platform::ObjectRef<platform::BoxCollider2D> _boxCollider2D;
    platform::ObjectRef<platform::ParticleSystem> _spawnParticleSystem;
    // Percentage added to the walking speed; reuse restores the template's value.
    float _additionalMovementSpeed = 0.0f;

    static int32_t EnemyHitShaderSliderId();
    static int32_t EnemyShockShaderSliderId();

    void Initialize(GetPlayerTransform getPlayerTransform, RemoveEnemy removeEnemy, EnemyAction tryDropLoot,
                    EnemyAction despawnEnemy, SpawnFlyText spawnFlyTextFunc, PlaySoundAction playSound,
                    StopSoundAction stopSound, platform::Camera* camera,
                    platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration,
                    SpawnMultipleEnemies spawnMultipleEnemies, SpawnSingleEnemy spawnSingleEnemy,
                    platform::ObjectRef<EnemyConfiguration> enemyConfiguration,
                    platform::CancellationToken enemySystemCt, IGameplayFreezeService* gameplayFreezeService);

    // Direction to the player in degrees; no angle when the player is almost straight above or below.
    virtual std::pair<float, bool> TryGetAngle();
    // Whether the player lies to the right, withheld as TryGetAngle withholds its angle: the side
    // alone needs no trigonometry, since within 90 degrees of right means a positive x.
    std::optional<bool> TryGetPlayerOnRight() const;
    virtual void DealEnemyDamage(int32_t damage, bool isCriticalHit, bool isElectricalHit,
                                 platform::CancellationToken token);
    // The status effects; here they complete at once and do nothing.
    virtual platform::Task<> DealDamageOverTime(int32_t damageValue, float dotDelay, float timeSpan,
                                                bool isElectricalHit, platform::CancellationToken token);
    virtual platform::Task<> DoEnemyStun(float timeSpan, platform::CancellationToken token);
    virtual platform::Task<> DoEnemySlowdown(float slownessPercentage, platform::CancellationToken token,
                                             SlowdownData slowdownData);
    virtual platform::Task<> UndoEnemySlowdown(platform::CancellationToken token, SlowdownData slowdownData);
    // speed is the push distance in units, time its duration in gameplay seconds.
    virtual platform::Task<> DoEnemyPushBack(platform::AnimationCurve pushCurve, float speed, float time,
                                             platform::Vector3 pushOrigin, platform::CancellationToken token);
    virtual platform::Task<> DoEnemyDying(platform::CancellationToken token);
    virtual platform::Task<> DoEnemyDyingAnimation(platform::CancellationToken token);
    virtual void ResetForReuse(ElementType elementType);
    virtual void SetEnemySpeed(float speed);

    void SetEnemyData(float atk, float health);
    void SetInvincible(bool value) { _isInvincibleTemporary = value; }
    void SetFtueBuffed(bool value) { _isFtueBuffed = value; }
    void SetTargetableByAutoAim(bool value) { _isTargetableByAutoAim = value; }
    void DisableDestroyObject() { _shouldDestroyObject = false; }
    bool IsEnemyDead() const { return _calculatedEnemyHealth <= 0.0f; }

    bool DidDropLoot() const { return _didDropLoot; }
    EnemyType GetEnemyType() const { return _enemyType; }
    EnemyStyle GetEnemyStyle() const { return _enemyStyle; }
    int32_t MaxEnemyHealth() const { return _maxEnemyHealth; }
    float CurrentHealth() const { return _calculatedEnemyHealth; }
    bool IsFtueBuffed() const { return _isFtueBuffed; }
    bool IsTargetableByAutoAim() const { return _isTargetableByAutoAim; }
    bool IsInvincible() const { return _isInvincibleTemporary; }

    void SetEnemyIndex(int32_t index) { _enemyIndex = index; }
    int32_t GetEnemyIndex() const { return _enemyIndex; }
    void SetEnemyId(std::string id) { _enemyId = std::move(id); }
    const std::string& GetEnemyId() const { return _enemyId; }
    void SetIsFromWave(bool value) { _isFromWave = value; }
    bool GetIsFromWave() const { return _isFromWave; }
    float GetEnemyHealth() const { return _calculatedEnemyHealth; }
    float GetEnemyAtk() const { return _calculatedEnemyAtk; }
    int32_t GetEnemyMaxHealth() const { return _maxEnemyHealth; }
    void SetElementType(ElementType value) { _elementType = value; }
    ElementType GetElementType() const { return _elementType; }
    bool IsVisibleOnScreen() const { return _isVisible; }
    platform::ParticleSystem* GetDeathParticleSystem() const;
    float GetBaseSpeed() const { return _baseSpeed; }
    float GetSpeedCached() const { return _speedCached; }
    void SetShouldWalkFurtherFromPlayer(bool value) { _shouldChangeBossDirection = value; }
    bool GetShouldWalkFurtherFromPlayer() const { return _shouldChangeBossDirection; }
    // The enemy's world position (the object's transform).
    platform::Vector3 GetPosition() const;
    platform::Vector3 GetCurrentPlayerPosition() const { return _currentPlayerPosition; }
    // Cancelled by DestroyEnemy; empty once the enemy is destroyed.
    platform::CancellationToken GetDestroyToken() const;
    // Cancelled when this life ends (deactivation, reuse) or with the enemy's destruction; every
    // task of a life runs on it, so nothing of one life reaches into the next.
    platform::CancellationToken GetLifeToken() const;
    // Starts the dying sequence as a task, at most once per life.
    void StartDying();
    bool HasStartedDying() const { return _isDyingStarted; }

    platform::Vector3 GetPlayerPosition();
    void ForcePlayerPositionUpdate();
    void ForceUpdateBounds() { UpdateBounds(); }
    void UpdateBounds();
    void UpdateVisibility();
    void UpdateOrderLayer();
    // One steering step towards (or away from) the player with neighbour separation.
    void UpdateWalkingLogic();

    float GetGameplayDeltaTime() const;
    float GetGameplayTime() const;
    bool IsGameplayFrozen() const;
    platform::Task<> DelayGameplaySeconds(float seconds, platform::CancellationToken token);

    void StartEnemyShaderAnimation(bool isElectricalHit, platform::CancellationToken token);
    platform::Task<> DoEnemyShaderAnimation(platform::CancellationToken token, bool isElectricalHit);
    platform::Task<> PlayAnimation(platform::ObjectRef<platform::TimelineAsset> asset, platform::DirectorWrapMode wrapMode,
                                   platform::CancellationToken token);
    void CancelAnimation();
    bool IfAnimationIsPlaying() const;
    void PlaySound(const std::string& soundId, float pitchRandomVariation, platform::CancellationToken token);
    void StopSound(const std::string& soundId);
    void PlaySpawnParticle();
    void RemoveFromSystem();
    void DestroyEnemy();

    void OnVisible() override { _isVisible = true; }
    void OnInvisible() override { _isVisible = false; }

    static void DescribeFields(platform::Fields<EnemyBehaviourBase>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // After SetEnemyData: subclasses that hand the attack on (to a spike, a trap) take it here.
    virtual void OnEnemyDataSet() {}
    // Sets the object's layer by name.
    void SetLayer(const char* layerName);
    platform::Task<> DelayGameplaySecondsOn(float seconds, platform::CancellationToken token);

    GetPlayerTransform _getPlayerTransform;
    PlaySoundAction _playSoundAction;
    StopSoundAction _stopSoundAction;
    ElementType _elementType = ElementType::Plant;
    float _baseSpeed = 0.0f;
    float _speedCached = 0.0f;
    bool _shouldChangeBossDirection = false;
    platform::Vector3 _currentPlayerPosition;
    float _calculatedEnemyHealth = 0.0f;
    float _calculatedEnemyAtk = 0.0f;
    int32_t _maxEnemyHealth = 0;
    std::optional<platform::CancellationTokenSource> _destroyCts;
    RemoveEnemy _removeEnemy;
    EnemyAction _tryDropLoot;
    EnemyAction _despawnEnemy;
    SpawnFlyText _spawnFlyTextFunc;
    int32_t _enemyIndex = 0;
    std::string _enemyId;
    bool _isFromWave = false;
    bool _didDropLoot = false;
    platform::ObjectRef<platform::Transform> _cachedPlayerTransform;
    float _nextPlayerPositionUpdateTime = 0.0f;
    bool _isVisible = true;
    platform::Camera* _mainCamera = nullptr;
    bool _areBoundsValid = false;
    platform::Bounds _rendererBounds;
    float _nextBoundsUpdateTime = 0.0f;
    platform::ObjectRef<SlowDownConfiguration> _slowDownConfiguration;
    bool _isInvincibleTemporary = false;
    bool _isFtueBuffed = false;
    bool _isTargetableByAutoAim = true;
    SpawnMultipleEnemies _spawnMultipleEnemies;
    SpawnSingleEnemy _spawnSingleEnemy;
    platform::ObjectRef<EnemyConfiguration> _enemyConfiguration;
    platform::CancellationToken _enemySystemCt;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
    bool _shouldDestroyObject = true;
    platform::ContactFilter _enemyContactFilter;
    std::array<platform::Collider2D*, NeighborBufferSize> _neighborBuffer{};
    int _enemiesLayer = 0;

private:
    // The unit direction to the player, withheld when the player is almost straight above or below.
    std::optional<platform::Vector3> DirectionToPlayerOffVertical() const;
    void RenewLife();

    std::optional<platform::CancellationTokenSource> _lifeCts;
    bool _isDyingStarted = false;
    // The template's walking-speed percentage: the chapters' enemies walk at their speed only
    // through it, so a reused enemy must not lose it.
    float _templateAdditionalMovementSpeed = 0.0f;
};

}  // namespace quorvex

/*
 * Lets a laid mine run by itself: Initialize hands over the level, the parameters and three
 * callbacks, and contacts then arrive through the trigger and collision overrides. Damage, sound
 * and loot go through the callbacks, so the mine stores no pointer to its maker. The token source
 * and the flags are the state shared between its tasks and its contact handlers, and destruction
 * goes through CancelToken.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Powerups/PowerupLevel.h"
#include "Level/Powerups/PowerupComponentBaseClass.h"
#include "Level/Powerups/PowerupParameters.h"

namespace quorvex {

// One mine on the map. It holds what it needs of the controller that laid it, so it keeps
// exploding with that level's parameters after the controller is replaced.
class MineController : public platform::Component, public platform::ITriggerHandler, public platform::ICollisionHandler {
public:
    using CalculateDamage = std::function<PowerupDamage()>;
    using PlaySoundCallback = std::function<void(const std::string& soundId)>;
    using SpawnLootCallback = std::function<platform::ObjectRef<platform::GameObject>(const std::string& itemName,
                                                                                       platform::Vector2 position)>;

    static constexpr float kMaxTime = 30.0f;
    static constexpr float kEvolutionGoldDropDelay = 0.2f;

    // Has to be spelled out, because declaring the copy constructor below removes the implicit
    // default one.
    MineController() = default;
    // Written by hand because _cts is a unique_ptr, which deletes the implicit copy constructor.
    // Two mines can't own the same token source.
    MineController(const MineController& other);

    // Editor settings of the mine template.
    platform::ObjectRef<platform::ParticleSystem> _particleSystem;
    platform::ObjectRef<platform::ParticleSystem> _particleSystemBomb2;
    platform::ObjectRef<platform::ParticleSystem> _particleSystemBomb3;
    std::vector<platform::ObjectRef<platform::Collider2D>> _collider2D;
    std::vector<platform::ObjectRef<platform::SpriteRenderer>> _spriteRenderers;
    platform::AnimationCurve _scaleAnimationCurve;
    float _scaleAnimationDuration = 0.0f;

    void Initialize(PowerupLevel powerupLevel, PowerupParametersPtr parameters, CalculateDamage calculateDamage,
                    PlaySoundCallback playSound, SpawnLootCallback spawnLoot);
    void SetColliderTriggerState(bool isTrigger);
    platform::Task<> ExplodeMine();
    void DestroyMine();

    bool IsExploded() const { return _isExploded; }

    static void DescribeFields(platform::Fields<MineController>& fields);

protected:
    void OnTriggerEnter(platform::Collider2D* other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    // Waits bound to _cts must not carry on for a mine that is gone.
    void OnDestroy() override { CancelToken(); }

private:
    platform::Task<> PlayScaleAnimation();
    platform::Task<> StartExplodeTimer();
    void CancelToken();
    void DealBlastDamage(platform::GameObject* contacted);
    bool BlastIsLiveTrigger() const;

    PowerupLevel _powerupLevel = PowerupLevel::Level1;
    PowerupParametersPtr _parameters;
    // A function instead of a stored number, so the damage can be worked out when it is needed.
    // Calling an empty std::function throws std::bad_function_call, so the three callbacks must be
    // set before use.
    CalculateDamage _calculateDamage;
    PlaySoundCallback _playSound;
    SpawnLootCallback _spawnLoot;
    // Null until a source is created, and owned by this mine alone.
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    bool _isExploded = false;
    bool _isInitialized = false;
    bool _isCancelled = false;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Powerups/IActivePowerupComponent.h"
#include "Level/Powerups/PowerupComponentBaseClass.h"

namespace quorvex {

class EnemyBehaviourBase;

// The fields and operations that both active bases share.
class ActivePowerupComponentCore : public PowerupComponentBaseClass, public IActivePowerupComponent {
public:
    ActivePowerupComponentCore() = default;
    ActivePowerupComponentCore(const ActivePowerupComponentCore& other);

    using PowerupComponentBaseClass::Inject;
    void Inject(PowerupLevel powerupLevel, const PowerupControllerServices& services) override;
    void SetParameters(PowerupParametersPtr parameters) override;
    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void PlaySound(const std::string& soundId) override;

    PowerupLevel GetPowerupLevel() const { return _powerupLevel; }

    // The live enemy an object carries, or nullptr.
    static EnemyBehaviourBase* EnemyOf(platform::GameObject* object);
    static bool IsOnSkyEnemiesLayer(platform::GameObject* object);

    // Editor settings of the effect template.
    platform::ObjectRef<platform::ParticleSystem> _particleSystem;

    static void DescribeFields(platform::Fields<ActivePowerupComponentCore>& fields);

protected:
    void LeavePlayer();
    void ReturnToPlayer();
    bool IsBossFight() const;
    // The contact rule: a fresh roll on the enemy of the object, then, when asked, damage over
    // time forgotten under the label. False when the object carries no live enemy.
    bool DealContactDamage(platform::GameObject* contacted, bool isElectrical, const char* damageOverTimeLabel = nullptr);
    platform::CancellationToken EffectToken() const;

    std::shared_ptr<GetEnemyListHandler> _getEnemyListHandler;
    std::shared_ptr<ParentOverriderHandler> _parentOverriderHandler;
    std::shared_ptr<ReparentOverriderHandler> _reparentOverriderHandler;
    std::shared_ptr<PowerupPlaySoundHandler> _playSoundHandler;
    PowerupLevel _powerupLevel = PowerupLevel::Level1;
    platform::ObjectRef<platform::Transform> _oldParent;
};

// The base of the controllers that drive their effect in code.
class ActivePowerupComponent : public ActivePowerupComponentCore {
public:
    static void DescribeFields(platform::Fields<ActivePowerupComponent>& fields);

protected:
    void HandleTeardown() override { CancelEffect(); }
};

// The base of the controllers whose effect is an animation timeline.
class ActivePowerupComponentWithPlayableDirector : public ActivePowerupComponentCore {
public:
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;

    static void DescribeFields(platform::Fields<ActivePowerupComponentWithPlayableDirector>& fields);
};

// The name the level scope registers the timeline-driven base under.
using ActivePowerupComponentWithDirector = ActivePowerupComponentWithPlayableDirector;

// Passives act through the player's stats; nothing creates this component.
class PassivePowerupComponent : public PowerupComponentBaseClass, public IPassivePowerupComponent {
public:
    void AddAtributes() override {}

    static void DescribeFields(platform::Fields<PassivePowerupComponent>& fields);
};

}  // namespace quorvex

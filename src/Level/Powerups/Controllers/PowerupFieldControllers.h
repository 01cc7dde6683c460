#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/render/IParticleHitHandler.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// A shock field around the player, fired once per cooldown; solid outside boss fights, a trigger
// during them, decided anew at every cycle.
class PowerupElectroFieldController : public ActivePowerupComponentWithPlayableDirector {
public:
    platform::ObjectRef<platform::Collider2D> _collider2D;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override { CancelEffect(); }

    static void DescribeFields(platform::Fields<PowerupElectroFieldController>& fields);
};

// Alternates an attack run and a healing display, one per cooldown; every cycle attacks at the
// evolution.
class PowerupMamaDroneController : public ActivePowerupComponentWithPlayableDirector {
public:
    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override { CancelEffect(); }

    static void DescribeFields(platform::Fields<PowerupMamaDroneController>& fields);

private:
    bool _playerWasHealed = false;
};

// The template's own animation moves the drones; the controller only turns their triggers into hits.
class PowerupMiniDronesController : public ActivePowerupComponentWithPlayableDirector {
public:
    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override { CancelEffect(); }

    static void DescribeFields(platform::Fields<PowerupMiniDronesController>& fields);
};

// A cloud whose collider blinks, so that an enemy staying inside enters it again and again;
// without a collider the cloud hurts through its particles' collisions.
class PowerupPoisonGasController : public ActivePowerupComponent, public platform::IParticleHitHandler {
public:
    static constexpr float kColliderBlinkDuration = 0.3f;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;

    void OnParticleHit(platform::GameObject* other) override;

    static void DescribeFields(platform::Fields<PowerupPoisonGasController>& fields);

private:
    void Poison(platform::GameObject* contacted);
};

}  // namespace quorvex

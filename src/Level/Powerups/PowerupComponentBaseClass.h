#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Powerups/PowerupStats.h"
#include "Level/Powerups/PowerupParameters.h"
#include "Utils/IRandomSource.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

class IPlayerStatsSystem;
class ITimerSystem;
class IPlayerDropSystem;
class SlowDownConfiguration;

struct PowerupDamage {
    int32_t damage = 0;
    bool isCritical = false;
};

// The base of every effect controller: the player's stats, the shared damage and cooldown
// computations, and the contact hooks, which the engine's contact callbacks and the
// PowerupCollisionDetector of child objects both reach.
class PowerupComponentBaseClass : public platform::Component,
                                  public platform::ITriggerHandler,
                                  public platform::ICollisionHandler {
public:
    static constexpr float kCriticalDamageMultiplier = 1.75f;

    PowerupComponentBaseClass() = default;
    PowerupComponentBaseClass(const PowerupComponentBaseClass& other);

    void Inject(std::shared_ptr<IPlayerStatsSystem> playerStatsSystem, std::shared_ptr<ITimerSystem> timerSystem,
                std::shared_ptr<IPlayerDropSystem> playerDropSystem,
                std::shared_ptr<SlowDownConfiguration> slowDownConfiguration);
    void SetParameters(PowerupParametersPtr parameters);

    virtual platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken);
    virtual void HandlePause() {}
    virtual void HandleCollisionBegin(const platform::Collision& /*collision*/) {}
    virtual void HandleCollisionEnd(const platform::Collision& /*collision*/) {}
    virtual void HandleTriggerBegin(platform::Collider2D* /*other*/) {}
    virtual void HandleTeardown() {}

    // One critical roll per call.
    PowerupDamage CalculatePowerupDamage();
    int32_t CalculatePowerupDamageOverTime();
    // The cooldown with the player's cooldown reduction; never below 0.
    float CalculatePowerupCooldown();
    float CalculatePowerupCooldownForDOT();

    platform::GameObject* PowerupObject() const { return _powerupObject.Get(); }
    void SetPowerupObject(platform::GameObject* object) { _powerupObject = object; }

    // The draws of the critical roll; the engine's generator by default.
    void SetRandomSource(std::shared_ptr<IRandomSource> random) { _random = std::move(random); }

    static void DescribeFields(platform::Fields<PowerupComponentBaseClass>& fields);

protected:
    void OnCollisionEnter(const platform::Collision& collision) override { HandleCollisionBegin(collision); }
    void OnCollisionExit(const platform::Collision& collision) override { HandleCollisionEnd(collision); }
    void OnTriggerEnter(platform::Collider2D* other) override { HandleTriggerBegin(other); }
    void OnDestroy() override { HandleTeardown(); }

    float Parameter(PowerupStats stat) const;
    bool HasParameter(PowerupStats stat) const;
    // Cancels and disposes `_cts` when it exists.
    void CancelEffect();
    // A new `_cts` linked with the caller's token; its token is what the loop runs on.
    platform::CancellationToken StartEffect(const platform::CancellationToken& cancellationToken);

    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
    PowerupParametersPtr _parameters;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    std::shared_ptr<ITimerSystem> _timerSystem;
    std::shared_ptr<IPlayerDropSystem> _playerDropSystem;
    std::shared_ptr<SlowDownConfiguration> _slowDownConfiguration;

private:
    platform::ObjectRef<platform::GameObject> _powerupObject;
    std::shared_ptr<IRandomSource> _random;
};

}  // namespace quorvex

#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/EnemyConfiguration.h"

namespace quorvex {

class IGameplayFreezeService;

// A patch a slime leaves on the ground: slows the player while active, dries up after the
// configured gameplay seconds and waits hidden in its slime's list for reuse. It outlives its slime.
class EnemySlimePuddle : public platform::Component {
public:
    platform::ObjectRef<platform::ParticleSystem> _particleSystem;

    EnemySlimePuddle() = default;
    // A copy takes the template's settings only.
    EnemySlimePuddle(const EnemySlimePuddle& other) : platform::Component(other), _particleSystem(other._particleSystem) {}

    void InjectConfiguration(platform::ObjectRef<EnemyConfiguration> enemyConfiguration,
                             IGameplayFreezeService* gameplayFreezeService);
    void SetPuddleActive();
    bool IsActive() const { return _isActive; }
    // The share of the player's speed taken away inside the puddle (0 to 1).
    float GetSpeedReductionPercentage() const;
    // A cancelled wait leaves the puddle active and visible.
    platform::Task<> DespawnSlimeAfterSeconds(platform::CancellationToken token);

    float GetGameplayDeltaTime() const;
    platform::Task<> DelayGameplaySeconds(float seconds, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<EnemySlimePuddle>& fields);

private:
    bool _isActive = false;
    platform::ObjectRef<EnemyConfiguration> _enemyConfiguration;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
};

}  // namespace quorvex

/*
 * Declares the contracts for power-ups that run an effect and for power-ups that only add
 * attributes, plus the bundle of services an effect receives. An active component is given its
 * level and services through Inject and its numbers through SetParameters, and runs as a
 * cancellable task.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Powerups/PowerupLevel.h"
#include "Level/Powerups/PowerupParameters.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Enemies.h"
#include "Messages/UI/ParentOverrider.h"

namespace quorvex {

// Forward declarations are enough for the shared_ptr members below; a file that calls one of these
// services has to include its header.
class IPlayerStatsSystem;
class ITimerSystem;
class IPlayerDropSystem;
class SlowDownConfiguration;

using GetEnemyListHandler = platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>;
using ParentOverriderHandler = platform::IRequestHandler<ParentOverriderRequest, ParentOverriderResponse>;
using ReparentOverriderHandler = platform::IRequestHandler<ReparentOverriderRequest, ReparentOverriderResponse>;
using PowerupPlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

// What the initializer hands every effect controller.
struct PowerupControllerServices {
    std::shared_ptr<GetEnemyListHandler> getEnemyListHandler;
    std::shared_ptr<ParentOverriderHandler> parentOverriderHandler;
    std::shared_ptr<ReparentOverriderHandler> reparentOverriderHandler;
    std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
    std::shared_ptr<ITimerSystem> timerSystem;
    std::shared_ptr<IPlayerDropSystem> playerDropSystem;
    std::shared_ptr<PowerupPlaySoundHandler> playSoundHandler;
    std::shared_ptr<SlowDownConfiguration> slowDownConfiguration;
};

class IActivePowerupComponent {
public:
    virtual ~IActivePowerupComponent() = default;
    // The bundle comes by const reference, so an implementation that needs a service later has to
    // copy the shared_ptr out of it.
    virtual void Inject(PowerupLevel powerupLevel, const PowerupControllerServices& services) = 0;
    virtual void SetParameters(PowerupParametersPtr parameters) = 0;
    virtual platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) = 0;
    virtual void PlaySound(const std::string& soundId) = 0;
};

class IPassivePowerupComponent {
public:
    virtual ~IPassivePowerupComponent() = default;
    // Implementations have to use this exact spelling to override it.
    virtual void AddAtributes() = 0;
};

}  // namespace quorvex

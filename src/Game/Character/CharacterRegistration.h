#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/PlayerRecords/PlayerStatsConfiguration.h"
#include "Game/GameManager/IGameManager.h"
#include "Data/GearConfigs/EvolveConfiguration.h"
#include "Data/GearConfigs/GearAbilityConfiguration.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/Secrets/SecretsConfiguration.h"

namespace quorvex {

struct CharacterConfigurations {
    std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration;
    std::shared_ptr<const GearAbilityConfiguration> gearAbillitiesConfiguration;
    std::shared_ptr<const EvolveConfiguration> evolveConfiguration;
    PlayerStatsConfiguration playerStatsConfiguration;
    std::shared_ptr<const SecretsConfiguration> secretsConfiguration;
};

// Pushes the secret-found popup through the game manager; the scope that knows the popup's state
// class writes it.
using PushSecretFoundState = std::function<platform::Task<>(IGameManager&, int32_t secretId, platform::CancellationToken)>;

// CharacterStatsSystem (as ICharacterStatsSystem and the three character-stat handlers) and
// CharacterSystem (as ICharacterSystem), single instances over the scope's profile, gear assets
// and game manager.
void RegisterCharacterSystems(platform::ContainerBuilder& builder, CharacterConfigurations configurations,
                              PushSecretFoundState pushSecretFound);

}  // namespace quorvex

/*
 * Declares the system that fills a pause screen on request: Inject gathers the stats and power-up
 * slots from the three sources given to the constructor and hands them to the screen it is passed.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Powerups/PowerupId.h"
#include "Level/Powerups/IQuorvexPauseSystem.h"

namespace quorvex {

class IPlayerPowerupSystem;
class IPlayerStatsSystem;
class PowerupConfiguration;

class QuorvexPauseSystem final : public IQuorvexPauseSystem {
public:
    QuorvexPauseSystem(std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem,
                       std::shared_ptr<const PowerupConfiguration> powerupConfiguration,
                       std::shared_ptr<IPlayerStatsSystem> playerStatsSystem);

    void Inject(IQuorvexPauseScreen& screen) override;

private:
    std::vector<PowerupSlotData> BuildPowerupSlots() const;
    // The icon of the first evolution of the active that has a definition.
    std::optional<platform::ObjectRef<platform::Sprite>> GetEvolutionSprite(PowerupId activePowerupId) const;

    // Inject dereferences the player systems and the configuration without a check, so all three
    // must be set at construction.
    std::shared_ptr<IPlayerPowerupSystem> _playerPowerupSystem;
    std::shared_ptr<const PowerupConfiguration> _powerupConfiguration;
    std::shared_ptr<IPlayerStatsSystem> _playerStatsSystem;
};

}  // namespace quorvex

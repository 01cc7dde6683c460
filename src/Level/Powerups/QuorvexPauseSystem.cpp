/*
 * Fills a pause screen with the run's counters and the player's power-ups. Inject reads three
 * stats, then has BuildPowerupSlots turn the inventory into slots, with icons taken from the
 * power-up definitions, from the weapon's own sprites or, through GetEvolutionSprite, from the
 * definition of an evolution. Nothing is kept between calls, so a screen shows the state at the
 * moment of Inject.
 */
#include "Level/Powerups/QuorvexPauseSystem.h"

#include <utility>

#include "platform/compat/Math.h"

#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Powerups/PowerupConfiguration.h"

namespace quorvex {

QuorvexPauseSystem::QuorvexPauseSystem(std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem,
                                       std::shared_ptr<const PowerupConfiguration> powerupConfiguration,
                                       std::shared_ptr<IPlayerStatsSystem> playerStatsSystem)
    : _playerPowerupSystem(std::move(playerPowerupSystem)),
      _powerupConfiguration(std::move(powerupConfiguration)),
      _playerStatsSystem(std::move(playerStatsSystem)) {}

void QuorvexPauseSystem::Inject(IQuorvexPauseScreen& screen) {
    // The stats are cut to whole numbers for the counters: 12.9 shows as 12.
    const auto stat = [this](PlayerStats s) { return platform::Math::TruncateTo<int32_t>(_playerStatsSystem->GetStat(s)); };
    screen.UpdateKillCounter(stat(PlayerStats::CurrentEnemyKillCount));
    screen.UpdateCoinCounter(stat(PlayerStats::CurrentCoinCount));
    screen.UpdateLifeCounter(stat(PlayerStats::CurrentLifeCount));

    // Built before the screen is cleared, so a failure while building leaves the old slots in
    // place.
    const std::vector<PowerupSlotData> slots = BuildPowerupSlots();
    screen.ClearPowerupSlots();
    screen.UpdatePowerupSlots(slots);
}

std::vector<PowerupSlotData> QuorvexPauseSystem::BuildPowerupSlots() const {
    std::vector<PowerupSlotData> slots;
    const auto& definitions = _powerupConfiguration->powerupDefinitionsDict;
    for (const auto& entry : _playerPowerupSystem->GetInventoryPowerupList()) {
        // Level 0 or below gives no slot, and the definition check guards the At call below.
        if (entry.powerupLevel <= 0 || !definitions.ContainsKey(entry.powerupId)) continue;
        PowerupSlotData slot{entry.powerupId, definitions.At(entry.powerupId).powerupSprite, entry.powerupType,
                             entry.powerupLevel, entry.isEvolution, entry.sortOrder};
        if (entry.powerupId == PowerupId::WeaponActivePowerup) {
            const auto [powerupSprite, evolutionSprite] = _playerPowerupSystem->GetWeaponPowerupSprites();
            slot.powerupSprite = entry.isEvolution ? evolutionSprite : powerupSprite;
        } else if (entry.powerupType == PowerupType::Active && entry.isEvolution) {
            // An evolved active keeps its own definition's sprite when no evolution is found for
            // it.
            if (auto evolutionSprite = GetEvolutionSprite(entry.powerupId)) slot.powerupSprite = *evolutionSprite;
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

// The rules are keyed by the evolution, so finding one from its active takes a scan of the values.
// A matching evolution without a definition is passed over and the scan goes on.
std::optional<platform::ObjectRef<platform::Sprite>> QuorvexPauseSystem::GetEvolutionSprite(PowerupId activePowerupId) const {
    const auto& rules = _powerupConfiguration->powerupRulesDict;
    const auto& definitions = _powerupConfiguration->powerupDefinitionsDict;
    for (size_t k = 0; k < rules.Count(); ++k) {
        const PowerupId evolution = rules.Keys()[k];
        if (rules.Values()[k].activePowerupId == activePowerupId && definitions.ContainsKey(evolution))
            return definitions.At(evolution).powerupSprite;
    }
    return std::nullopt;
}

}  // namespace quorvex

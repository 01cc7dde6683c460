/*
 * Answers for the player's health and stats, takes damage and modifiers, and reports health
 * changes to subscribers. A subscriber must keep the returned subscription for as long as it wants
 * to be called.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Subscription.h"

#include "Data/Level/LevelState.h"
#include "Data/PlayerRecords/PlayerStats.h"
#include "Data/Powerups/PowerupId.h"

namespace quorvex {

class IPlayerStatsSystem {
public:
    using PlayerHealthChanged = std::function<void(float currentHealth, float maxHealth)>;

    virtual ~IPlayerStatsSystem() = default;
    // Dropping the subscription unsubscribes.
    [[nodiscard]] virtual platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged handler) = 0;
    virtual void Inject(std::shared_ptr<LevelState> levelState) = 0;
    // The argument is a flag, not an amount: a health value passed by mistake compiles, and 50
    // simply becomes true.
    virtual void SetPlayerHealth(bool newGame) = 0;
    virtual float GetStat(PlayerStats stat) = 0;
    virtual void IncrementStat(PlayerStats stat, float value) = 0;
    virtual void DealDamageToPlayer(float damage) = 0;
    // The result is a whole number although the percentage is a float, so callers cannot expect a
    // fractional part back.
    virtual int32_t CalculateActivePowerupStat(PowerupId powerupId, float powerupStatPercentage) = 0;
    virtual float GetPlayerCdrPercentage() = 0;
    virtual float GetPlayerHpRestore() = 0;
    virtual void TriggerHealthChanged(float currentHealth, float maxHealth) = 0;
    virtual void ApplySpeedModifier(float percentage) = 0;
    virtual void RemoveSpeedModifier() = 0;
    virtual void SetDamageMultiplier(float multiplier) = 0;
};

}  // namespace quorvex

/*
 * Replaces the player's stats by a plain map that a test fills, and records the calls made on it.
 * Damage and the health of a new game go straight into the injected level state, so Inject has to
 * come first for them to have an effect.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Level/IPlayerStatsSystem.h"

namespace quorvex::playerfakes {

class FakePlayerStatsSystem : public IPlayerStatsSystem {
public:
    platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged) override { return {}; }
    void Inject(std::shared_ptr<LevelState> state) override {
        calls.push_back("Inject");
        levelState = std::move(state);
    }
    void SetPlayerHealth(bool newGame) override {
        calls.push_back(newGame ? "SetPlayerHealth(new)" : "SetPlayerHealth(resumed)");
        // Only a new game refills health; a resumed one keeps what the level state holds.
        if (newGame && levelState) levelState->playerRelatedData->playerCurrentHp = stats[PlayerStats::PlayerMaxHealth];
    }
    // A stat that was never set is added as 0.
    float GetStat(PlayerStats stat) override { return stats[stat]; }
    void IncrementStat(PlayerStats stat, float value) override { stats[stat] += value; }
    void DealDamageToPlayer(float damage) override {
        // Not clamped: 5 health hit by 10 ends at -5.
        if (levelState) levelState->playerRelatedData->playerCurrentHp -= damage;
    }
    int32_t CalculateActivePowerupStat(PowerupId, float) override { return 0; }
    float GetPlayerCdrPercentage() override { return 0; }
    float GetPlayerHpRestore() override { return 0; }
    void TriggerHealthChanged(float current, float max) override { healthChanges.push_back({current, max}); }
    void ApplySpeedModifier(float percentage) override { speedModifiers.push_back(percentage); }
    void RemoveSpeedModifier() override { ++speedModifierRemovals; }
    void SetDamageMultiplier(float) override {}

    std::shared_ptr<LevelState> levelState;
    std::map<PlayerStats, float> stats;
    // Holds pointers to literals, so compare an entry with a std::string to compare text and not
    // addresses.
    std::vector<const char*> calls;
    std::vector<std::pair<float, float>> healthChanges;
    std::vector<float> speedModifiers;
    int speedModifierRemovals = 0;
};

}  // namespace quorvex::playerfakes

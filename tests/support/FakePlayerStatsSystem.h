#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Level/PlayerRelatedData.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"

namespace fakes {

// Stats from a table; what the game writes back is recorded. Increments also add up in the table,
// and health set or damage dealt lands on the level state once it is injected.
class PlayerStatsSystem : public quorvex::IPlayerStatsSystem {
public:
    using PlayerStats = quorvex::PlayerStats;

    std::map<PlayerStats, float> stats;
    // The power-up formula's inputs: attack and critical chance, and the cooldown reduction in percent.
    float attack = 10;
    float criticalChance = 0;
    float cdrPercentage = 0;
    float hpRestore = 0;

    std::shared_ptr<quorvex::LevelState> levelState;
    std::vector<std::string> calls;
    // When set, the calls are also written here as "stats.<call>", beside other fakes' calls.
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<std::pair<PlayerStats, float>> increments;
    std::vector<std::pair<float, float>> healthChanges;
    std::vector<float> speedModifiers;
    int speedModifierRemovals = 0;
    std::vector<float> damageMultipliers;

    platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged) override { return {}; }
    void Inject(std::shared_ptr<quorvex::LevelState> state) override {
        Record("Inject", "Inject");
        levelState = std::move(state);
    }
    void SetPlayerHealth(bool newGame) override {
        Record(newGame ? "SetPlayerHealth(new)" : "SetPlayerHealth(resumed)", "SetPlayerHealth");
        if (newGame && levelState) levelState->playerRelatedData->playerCurrentHp = stats[PlayerStats::PlayerMaxHealth];
    }
    float GetStat(PlayerStats stat) override { return stats[stat]; }
    void IncrementStat(PlayerStats stat, float value) override {
        increments.emplace_back(stat, value);
        stats[stat] += value;
    }
    void DealDamageToPlayer(float damage) override {
        if (levelState) levelState->playerRelatedData->playerCurrentHp -= damage;
    }
    int32_t CalculateActivePowerupStat(quorvex::PowerupId powerupId, float percentage) override {
        if (powerupId == quorvex::PowerupId::Critical) return static_cast<int32_t>(std::ceil(criticalChance + percentage));
        if (powerupId == quorvex::PowerupId::Attack) return static_cast<int32_t>(std::ceil(percentage / 100 * attack));
        return 0;
    }
    float GetPlayerCdrPercentage() override { return cdrPercentage; }
    float GetPlayerHpRestore() override { return hpRestore; }
    void TriggerHealthChanged(float current, float max) override { healthChanges.emplace_back(current, max); }
    void ApplySpeedModifier(float percentage) override { speedModifiers.push_back(percentage); }
    void RemoveSpeedModifier() override { ++speedModifierRemovals; }
    void SetDamageMultiplier(float multiplier) override { damageMultipliers.push_back(multiplier); }

private:
    void Record(const std::string& call, const std::string& logged) {
        calls.push_back(call);
        if (log) log->push_back("stats." + logged);
    }
};

}  // namespace fakes

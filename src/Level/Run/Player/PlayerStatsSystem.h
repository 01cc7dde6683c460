/*
 * Declares the stats service that the player's other systems share: PlayerVitality reads maximum
 * health from it, sends it damage and sets the slowdown, and PlayerSystem hands it to the movement
 * controller. PlayerSystem::Initialize calls Inject with the level state first and SetPlayerHealth
 * next, and only then reads a stat. Speed and damage modifiers are single values kept here, so a
 * new one replaces the last instead of adding to it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

#include "Contracts/ICharacterStatsRequests.h"
#include "Data/PlayerRecords/PlayerStatsConfiguration.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Powerups/PowerupSystemConfiguration.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// Every number that describes the player in a level, recomputed at each read from the
// character's stats and the run's passives, and the run's kill and coin counters.
class PlayerStatsSystem : public IPlayerStatsSystem {
public:
    using BigSkillHandler = std::shared_ptr<platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                                      PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>>;

    // Fails with InvalidDataException when a Critical passive bonus is not a fraction.
    PlayerStatsSystem(PlayerStatsConfiguration config, platform::ObjectRef<PowerupSystemConfiguration> powerupSystemConfiguration,
                      std::shared_ptr<ICharacterStatsRequests> characterStatsRequests,
                      std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher,
                      std::shared_ptr<IWaveSystem> waveSystem, BigSkillHandler getCurrentEvolveUnlockedBigSkillHandler);

    platform::Subscription SubscribeOnPlayerHealthChanged(PlayerHealthChanged handler) override;
    // The level state given here is the same object from which PlayerVitality reads the current
    // health, so both sides work on one number.
    void Inject(std::shared_ptr<LevelState> levelState) override;
    // PlayerSystem passes true when the level context is the new game one, and false for any other
    // context.
    void SetPlayerHealth(bool newGame) override;
    float GetStat(PlayerStats stat) override;
    void IncrementStat(PlayerStats stat, float value) override;
    // Must accept 0: PlayerVitality passes it for hits that show a reaction but cost no health.
    void DealDamageToPlayer(float damage) override;
    int32_t CalculateActivePowerupStat(PowerupId powerupId, float powerupStatPercentage) override;
    float GetPlayerCdrPercentage() override;
    float GetPlayerHpRestore() override { return CharacterStat(PowerupId::HpRestore); }
    // Raises the event and stores nothing. RevivePlayer writes the new health itself and then
    // calls this, so that subscribers hear of it.
    void TriggerHealthChanged(float currentHealth, float maxHealth) override { OnPlayerHealthChanged.Invoke(currentHealth, maxHealth); }
    // Takes whole percents: a puddle with a reduction of 0.3 arrives as 30. A second call
    // overwrites the first, so 30 followed by 20 leaves 20, and one RemoveSpeedModifier clears it
    // whatever came before.
    void ApplySpeedModifier(float percentage) override { _speedModifierPercentage = percentage; }
    void RemoveSpeedModifier() override { _speedModifierPercentage = 0; }
    // Replaces the multiplier; passing 1 brings back the starting value.
    void SetDamageMultiplier(float multiplier) override { _damageMultiplier = multiplier; }
    void Dispose() {}

    // The share of a hit that armor takes away.
    float GetArmorRatio();

private:
    float CharacterStat(PowerupId powerupId);
    float PassiveBonus(PowerupId powerupId);
    float GetAttack();
    float GetSpeed();
    void PublishQuest(QuestTrackingMessage::QuestEventType eventType, int64_t amount);

    PlayerStatsConfiguration _config;
    platform::ObjectRef<PowerupSystemConfiguration> _powerupSystemConfiguration;
    std::shared_ptr<ICharacterStatsRequests> _characterStatsRequests;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> _questTrackingPublisher;
    std::shared_ptr<IWaveSystem> _waveSystem;
    BigSkillHandler _getCurrentEvolveUnlockedBigSkillHandler;
    std::shared_ptr<LevelState> _levelState;
    platform::Event<float, float> OnPlayerHealthChanged;
    int32_t _enemyKillCount = 0;
    int32_t _basicEnemyKillCount = 0;
    int32_t _eliteEnemyKillCount = 0;
    int32_t _bossEnemyKillCount = 0;
    int32_t _coinCount = 0;
    // Nothing changes it.
    int32_t _lifeCount = 0;
    float _speedModifierPercentage = 0;
    float _damageMultiplier = 1;
};

}  // namespace quorvex

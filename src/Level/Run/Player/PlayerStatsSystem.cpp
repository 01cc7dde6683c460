/*
 * Computes the player's combat figures on demand and keeps the run's counters. Most figures
 * combine a character stat, fetched by request, with a percentage bonus from the power-ups owned
 * in this level, so a new power-up counts at the next read. Kill and coin counts are held in
 * members and mirrored into the shared level state on each change, while health lives in that
 * state alone. Inject must come before health changes and increments, since they use the level
 * state without a check.
 */
#include "Level/Run/Player/PlayerStatsSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/compat/Math.h"

#include "Constants/MagicNumbers.h"

namespace quorvex {

PlayerStatsSystem::PlayerStatsSystem(PlayerStatsConfiguration config,
                                     platform::ObjectRef<PowerupSystemConfiguration> powerupSystemConfiguration,
                                     std::shared_ptr<ICharacterStatsRequests> characterStatsRequests,
                                     std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher,
                                     std::shared_ptr<IWaveSystem> waveSystem,
                                     BigSkillHandler getCurrentEvolveUnlockedBigSkillHandler)
    : _config(config),
      _powerupSystemConfiguration(std::move(powerupSystemConfiguration)),
      _characterStatsRequests(std::move(characterStatsRequests)),
      _questTrackingPublisher(std::move(questTrackingPublisher)),
      _waveSystem(std::move(waveSystem)),
      _getCurrentEvolveUnlockedBigSkillHandler(std::move(getCurrentEvolveUnlockedBigSkillHandler)) {
    // The bonuses are checked once at construction, and only if a configuration is present.
    if (const auto* powerups = _powerupSystemConfiguration.Get()) powerups->CheckCriticalBonuses();
}

// The caller gets the subscription and decides how long the handler stays registered.
platform::Subscription PlayerStatsSystem::SubscribeOnPlayerHealthChanged(PlayerHealthChanged handler) {
    return OnPlayerHealthChanged.Subscribe(std::move(handler));
}

void PlayerStatsSystem::Inject(std::shared_ptr<LevelState> levelState) {
    _levelState = std::move(levelState);
    // Starts the counters from the stored totals, so a resumed level counts on from them and not
    // from zero. The life count is not among them.
    const auto& level = *_levelState->levelRelatedData;
    _enemyKillCount = level.currentEnemyKillCount;
    _basicEnemyKillCount = level.basicEnemyKillCount;
    _eliteEnemyKillCount = level.eliteEnemyKillCount;
    _bossEnemyKillCount = level.bossEnemyKillCount;
    _coinCount = level.currentCoinCount;
}

float PlayerStatsSystem::CharacterStat(PowerupId powerupId) {
    // A scope without the character's stats (a bare test scope) counts every stat as 0.
    if (!_characterStatsRequests) return 0;
    // The cast selects the handler base that takes this stat request.
    return static_cast<platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>&>(*_characterStatsRequests)
        .Invoke(GetCharacterStatRequest{powerupId})
        .statValue;
}

// Returns a percentage, so 20 means 20 percent more. An unowned power-up, or a call before Inject,
// gives 0, which leaves the formulas at their base value.
float PlayerStatsSystem::PassiveBonus(PowerupId powerupId) {
    const auto* powerups = _powerupSystemConfiguration.Get();
    if (!powerups || !_levelState) return 0;
    const auto& owned = _levelState->powerupRelatedData->powerupLevelStateDataList;
    const auto entry = std::find_if(owned.begin(), owned.end(), [powerupId](const auto& p) { return p.powerupID == powerupId; });
    if (entry == owned.end()) return 0;
    // Stored levels count from 1 and the enum from 0, so a power-up at level 3 is looked up with
    // the value 2.
    return powerups->GetPassiveBonus(powerupId, static_cast<PowerupLevel>(entry->currentLevel - 1));
}

void PlayerStatsSystem::SetPlayerHealth(bool newGame) {
    // A resumed level keeps the health stored in its state, and no change is announced.
    if (!newGame) return;
    // The starting health is the bare character stat, while the maximum sent with the event also
    // includes the passive bonus.
    const float health = CharacterStat(PowerupId::MaxHealth);
    _levelState->playerRelatedData->playerCurrentHp = health;
    OnPlayerHealthChanged.Invoke(health, GetStat(PlayerStats::PlayerMaxHealth));
}

// A character attack of 50 with a passive bonus of 20 gives 60. The wave bonus and then the damage
// multiplier scale that product, so they compound instead of adding up.
float PlayerStatsSystem::GetAttack() {
    float attack = CharacterStat(PowerupId::Attack) * (1 + PassiveBonus(PowerupId::Attack) / 100);
    // Needs both the wave system and the skill handler; without either, the bonus is left out. It
    // applies while the current wave number is below 4, and a later skill than the named one
    // qualifies too.
    if (_waveSystem && _getCurrentEvolveUnlockedBigSkillHandler &&
        _getCurrentEvolveUnlockedBigSkillHandler->Invoke({}).newEvolveUnlockedBigSkill >= MagicNumbers::EFFICIENCY_PROTOCOL &&
        _waveSystem->GetCurrentWave() < 4) {
        attack *= static_cast<float>(MagicNumbers::EFFICIENCY_PROTOCOL_DAMAGE_MULTIPLIER);
    }
    return attack * _damageMultiplier;
}

float PlayerStatsSystem::GetSpeed() {
    const float base = _config.baseSpeedMovement;
    // The base enters twice, so the result grows with its square: a base of 10 with no bonuses
    // gives 10 * 10 / 100 = 1, and a base of 20 gives 4. With base 10, passive 20 and stat 50 it
    // is 10 * 1.2 * 15 / 100 = 1.8.
    float speed = base * (1 + PassiveBonus(PowerupId::Speed) / 100) * (base + CharacterStat(PowerupId::Speed) * base / 100) / 100;
    speed = std::clamp(speed, _config.minimumSpeedMovement, _config.maximumSpeedMovement);
    // The slowdown comes after the cap, so it is felt even by a player whose bonuses exceed the
    // maximum. With limits 2 and 5, a raw speed of 8 becomes 5, and a 30 percent slowdown makes it
    // 3.5.
    speed *= 1 - _speedModifierPercentage / 100;
    // The slowdown can push the speed below the minimum again, so the lower limit is applied a
    // second time.
    return std::max(speed, _config.minimumSpeedMovement);
}

float PlayerStatsSystem::GetArmorRatio() {
    float armor = _config.baseArmor + CharacterStat(PowerupId::Armor);
    const float bonus = PassiveBonus(PowerupId::Armor);
    if (bonus > 0) armor += armor * (1 + bonus / 100);
    // The ratio is the share of damage taken away: armor 20 against a diminish value of 80 gives
    // 20 / 100 = 0.2. With a positive diminish value it approaches 1 but doesn't reach it, so each
    // further point of armor brings less.
    const float divisor = armor + _config.diminishArmor;
    // No armor against no diminishing: nothing is taken away.
    return divisor == 0 ? 0 : armor / divisor;
}

float PlayerStatsSystem::GetStat(PlayerStats stat) {
    switch (stat) {
        case PlayerStats::CurrentEnemyKillCount: return static_cast<float>(_enemyKillCount);
        case PlayerStats::BasicEnemyKillCount: return static_cast<float>(_basicEnemyKillCount);
        case PlayerStats::EliteEnemyKillCount: return static_cast<float>(_eliteEnemyKillCount);
        case PlayerStats::BossEnemyKillCount: return static_cast<float>(_bossEnemyKillCount);
        case PlayerStats::CurrentCoinCount: return static_cast<float>(_coinCount);
        case PlayerStats::CurrentLifeCount: return static_cast<float>(_lifeCount);
        case PlayerStats::PlayerMaxHealth:
            return CharacterStat(PowerupId::MaxHealth) * (1 + PassiveBonus(PowerupId::MaxHealth) / 100);
        // The percentage raises the base: a base of 1 with 25 percent gives 1.25.
        case PlayerStats::PlayerCdr: return _config.baseCdr * (1 + GetPlayerCdrPercentage() / 100);
        case PlayerStats::PlayerDamage: return GetAttack();
        // This and the next two are bare percentages from power-ups, with no character stat in
        // them, so they are 0 until the power-up is owned.
        case PlayerStats::GlomiteExperience: return PassiveBonus(PowerupId::Experience);
        case PlayerStats::MagnetRange: return PassiveBonus(PowerupId::Magnet);
        case PlayerStats::GoldMultiplier: return PassiveBonus(PowerupId::GoldDigger);
        case PlayerStats::PlayerCriticChance: return CharacterStat(PowerupId::Critical) + PassiveBonus(PowerupId::Critical);
        case PlayerStats::PlayerSpeedMovement: return GetSpeed();
    }
    // Marks a stat the switch doesn't cover. Leaving out a default case lets the compiler warn
    // when a new enumerator is not handled.
    return -1;
}

void PlayerStatsSystem::PublishQuest(QuestTrackingMessage::QuestEventType eventType, int64_t amount) {
    if (_questTrackingPublisher) _questTrackingPublisher->Publish({eventType, amount, 0});
}

void PlayerStatsSystem::IncrementStat(PlayerStats stat, float value) {
    // Counters are whole numbers, so a fraction is dropped: 2.9 adds 2.
    const auto n = platform::Math::TruncateTo<int32_t>(value);
    auto& level = *_levelState->levelRelatedData;
    // Updates the counter of one enemy kind and the overall total together, each with its mirror
    // in the level state, so the total follows the separate kinds.
    auto countKill = [&](int32_t& counter, int32_t& mirrored) {
        counter += n;
        mirrored = counter;
        _enemyKillCount += n;
        level.currentEnemyKillCount = _enemyKillCount;
        PublishQuest(QuestTrackingMessage::QuestEventType::EnemyKilled, 1);
    };
    switch (stat) {
        case PlayerStats::BasicEnemyKillCount: countKill(_basicEnemyKillCount, level.basicEnemyKillCount); break;
        case PlayerStats::EliteEnemyKillCount: countKill(_eliteEnemyKillCount, level.eliteEnemyKillCount); break;
        case PlayerStats::BossEnemyKillCount: countKill(_bossEnemyKillCount, level.bossEnemyKillCount); break;
        // Raises the total alone. A kill already reported under its kind must not be reported here
        // as well, or it counts twice.
        case PlayerStats::CurrentEnemyKillCount:
            _enemyKillCount += n;
            level.currentEnemyKillCount = _enemyKillCount;
            PublishQuest(QuestTrackingMessage::QuestEventType::EnemyKilled, 1);
            break;
        case PlayerStats::CurrentCoinCount:
            _coinCount += n;
            level.currentCoinCount = _coinCount;
            PublishQuest(QuestTrackingMessage::QuestEventType::CoinsEarned, n);
            break;
        // Other stats are computed or not counted here, so an increment for them is ignored.
        default: break;
    }
}

void PlayerStatsSystem::DealDamageToPlayer(float damage) {
    auto& player = *_levelState->playerRelatedData;
    // With an armor ratio of 0.2, a hit of 50 takes 40 health. The result is not held at 0, so
    // subscribers can receive a negative value.
    player.playerCurrentHp -= (1 - GetArmorRatio()) * damage;
    OnPlayerHealthChanged.Invoke(player.playerCurrentHp, GetStat(PlayerStats::PlayerMaxHealth));
}

int32_t PlayerStatsSystem::CalculateActivePowerupStat(PowerupId powerupId, float powerupStatPercentage) {
    float value = 0;
    switch (powerupId) {
        case PowerupId::Critical:
            // The three critical values are percentages and are added, whereas the cases below
            // take a share of a computed stat.
            value = CharacterStat(PowerupId::Critical) + PassiveBonus(PowerupId::Critical) + powerupStatPercentage;
            break;
        case PowerupId::MaxHealth: value = powerupStatPercentage / 100 * GetStat(PlayerStats::PlayerMaxHealth); break;
        case PowerupId::Attack: value = powerupStatPercentage / 100 * GetAttack(); break;
        default: return 0;
    }
    // Rounded up before the conversion, which would otherwise cut the fraction: 25 percent of an
    // attack of 90 is 22.5 and is returned as 23.
    return platform::Math::TruncateTo<int32_t>(std::ceil(value));
}

float PlayerStatsSystem::GetPlayerCdrPercentage() {
    // The two percentages are added before use, so 10 and 15 act as 25 and don't compound.
    return CharacterStat(PowerupId::CooldownReduction) + PassiveBonus(PowerupId::CooldownReduction);
}

}  // namespace quorvex

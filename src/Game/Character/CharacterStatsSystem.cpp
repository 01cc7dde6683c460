/*
 * Answers stat requests by walking the equipped slots, the owned evolve skills and the found
 * secrets at the moment of the call. Attack, maximum health and armor go through one scheme: flat
 * amounts are summed as integers first, and the ability percentage is applied to that sum once.
 * The remaining stats add their sources directly, with no percentage step. Debug mode bypasses all
 * of this and returns stored numbers, and it can be switched only where the constructor allowed
 * it. Nothing computed is cached; the state kept between calls is the debug values and the set of
 * missing entries already logged.
 */
#include "Game/Character/CharacterStatsSystem.h"

#include <algorithm>

#include "platform/compat/Math.h"

#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

int32_t Truncate(float value) { return platform::Math::TruncateTo<int32_t>(value); }

}  // namespace

CharacterStatsSystem::CharacterStatsSystem(std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration,
                                           std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                                           std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration,
                                           std::shared_ptr<const EvolveConfiguration> evolveConfiguration,
                                           std::shared_ptr<EvolveSkillHandler> evolveSkillHandler,
                                           PlayerStatsConfiguration playerStatsConfiguration,
                                           std::shared_ptr<const SecretsConfiguration> secretsConfiguration,
                                           bool debugValuesAllowed)
    : _gearLevelsConfiguration(std::move(gearLevelsConfiguration)), _playerStateSystem(std::move(playerStateSystem)),
      _gearAbilityConfiguration(std::move(gearAbilityConfiguration)),
      _evolveConfiguration(std::move(evolveConfiguration)), _evolveSkillHandler(std::move(evolveSkillHandler)),
      _playerStatsConfiguration(playerStatsConfiguration), _secretsConfiguration(std::move(secretsConfiguration)),
      _debugValuesAllowed(debugValuesAllowed) {}

// Returns the value and whether it counts towards attack; false means it counts towards health.
// The starter weapon is answered before the table is consulted, so it needs no row there. An
// unknown model gives {0, false}, which adds zero to health and so changes neither total.
std::pair<int32_t, bool> CharacterStatsSystem::GetBaseValueForGear(const PlayerStateGearData& gear) {
    if (gear.gearAssetId == STARTER_WEAPON_ID) return {STARTER_WEAPON_VALUE, true};
    const auto& models = _gearLevelsConfiguration->gearLevelDatas;
    if (!models.ContainsKey(gear.gearAssetId)) {
        ReportMissing("gear levels", gear);
        return {0, false};
    }
    const GearLevelsData& levels = models.At(gear.gearAssetId);
    const auto value = GearItemHelper::GetBaseValue(levels, gear);
    if (!value) {
        const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
        ReportMissing(("gear levels of rarity " + ToString(rarity)).c_str(), gear);
    }
    // When only the rarity is missing, the model's own isAttack is still returned, with a value of
    // 0.
    return {value.value_or(0), levels.isAttack};
}

const PlayerStateGearData* CharacterStatsSystem::EquippedGear(GearType slot) {
    return _playerStateSystem->GetEquippedGear(slot);
}

// Both sums stay in float until every slot has been added and lose their fraction once, at the
// end. With a base attack of 10.5 and one attack gear worth 100, the sum is 110.5 and the result
// 110.
std::pair<int32_t, int32_t> CharacterStatsSystem::GetTotalBaseValues() {
    float attack = _playerStatsConfiguration.basePlayerAtk;
    float health = _playerStatsConfiguration.basePlayerHealth;
    for (GearType slot : AllGearTypes) {
        const auto gear = EquippedGear(slot);
        if (!gear) continue;
        const auto [value, isAttack] = GetBaseValueForGear(*gear);
        (isAttack ? attack : health) += static_cast<float>(value);
    }
    return {Truncate(attack), Truncate(health)};
}

// An option counts when the gear's rarity is at or above the rarity it is listed under, so lower
// tiers stay active and add up. If a gear has 3 listed under a lower rarity and 5 under its own,
// both for the asked option, it contributes 8. The comparison relies on the order of the values in
// GearRarityType.
float CharacterStatsSystem::GetTotalBuffValueFromAbility(GearAbilitiesOption option) {
    float sum = 0;
    const auto& abilities = _gearAbilityConfiguration->gearAbilities;
    for (GearType slot : AllGearTypes) {
        const auto gear = EquippedGear(slot);
        if (!gear) continue;
        if (!abilities.ContainsKey(gear->gearAssetId)) {
            ReportMissing("gear abilities", *gear);
            continue;
        }
        const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear->gearRarity);
        const auto& options = abilities.At(gear->gearAssetId).options;
        for (size_t i = 0; i < options.Count(); ++i) {
            // Keys and values are read by the same index: the key is the rarity that unlocks the
            // option, the value is the ability itself.
            const GearAbilityData& ability = options.Values()[i];
            if (rarity >= options.Keys()[i] && ability.abilityOption == option) sum += ability.value;
        }
    }
    return sum;
}

// The profile stores one number rather than a list of skills, and entries with a key strictly
// below it are owned. With 3 stored, the entries keyed 0, 1 and 2 count and the one keyed 3 does
// not.
int32_t CharacterStatsSystem::GetTotalAddedValueForPowerupFromEvolve(PowerupId powerupId) {
    const int32_t owned = _evolveSkillHandler->Invoke(PlayerStateGetCurrentEvolveUnlockedSkillRequest{}).currentEvolveUnlockedSkill;
    if (owned == 0) return 0;
    const auto& entries = _evolveConfiguration->evolveEntries;
    int32_t sum = 0;
    for (size_t i = 0; i < entries.Count(); ++i) {
        const SmallSkillsData& skill = entries.Values()[i];
        if (entries.Keys()[i] < owned && skill.powerupId == powerupId) sum += skill.addedValue;
    }
    return sum;
}

int32_t CharacterStatsSystem::GetTotalAddedValueForPowerupFromSecrets(PowerupId powerupId) {
    const auto& found = _playerStateSystem->GetFoundSecrets();
    const auto& secrets = _secretsConfiguration->_secretsData;
    int32_t sum = 0;
    for (int32_t number : found) {
        // A found secret without a row in the table is skipped without a log entry, unlike missing
        // gear.
        if (!secrets.ContainsKey(number)) continue;
        const SecretData& secret = secrets.At(number);
        if (secret.ability == powerupId) sum += secret.abilityValue;
    }
    return sum;
}

// Only the raise is truncated, since n is already whole. For n = 250 and 15 percent the raise is
// 37.5, cut to 37, and the result is 287.
int32_t CharacterStatsSystem::Raised(int32_t n, float percentage) {
    return n + Truncate(percentage / 100.0f * static_cast<float>(n));
}

float CharacterStatsSystem::StatValue(PowerupId powerupId) {
    switch (powerupId) {
        case PowerupId::Attack: {
            // The flat sources are added before the raise, so the percentage also applies to
            // evolve skills and secrets. Base 150, evolve 20 and secrets 30 give 200, and 10
            // percent of abilities makes that 220.
            const int32_t n = GetTotalBaseValues().first + GetTotalAddedValueForPowerupFromEvolve(PowerupId::Attack) +
                              GetTotalAddedValueForPowerupFromSecrets(PowerupId::Attack);
            return static_cast<float>(Raised(n, GetTotalBuffValueFromAbility(GearAbilitiesOption::PlusAttack)));
        }
        case PowerupId::MaxHealth: {
            const int32_t n = GetTotalAddedValueForPowerupFromEvolve(PowerupId::MaxHealth) +
                              GetTotalAddedValueForPowerupFromSecrets(PowerupId::MaxHealth) + GetTotalBaseValues().second;
            return static_cast<float>(Raised(n, GetTotalBuffValueFromAbility(GearAbilitiesOption::PlusMaxHealth)));
        }
        case PowerupId::Armor: {
            const int32_t n =
                GetTotalAddedValueForPowerupFromEvolve(PowerupId::Armor) + GetTotalAddedValueForPowerupFromSecrets(PowerupId::Armor);
            return static_cast<float>(Raised(n, GetTotalBuffValueFromAbility(GearAbilitiesOption::PlusArmor)));
        }
        // Cooldown reduction and speed take no evolve skills, and the ability sum is added as it
        // stands, so its fraction survives.
        case PowerupId::CooldownReduction:
            return GetTotalBuffValueFromAbility(GearAbilitiesOption::MinusCooldownReduction) +
                   static_cast<float>(GetTotalAddedValueForPowerupFromSecrets(PowerupId::CooldownReduction));
        case PowerupId::Speed:
            return GetTotalBuffValueFromAbility(GearAbilitiesOption::Speed) +
                   static_cast<float>(GetTotalAddedValueForPowerupFromSecrets(PowerupId::Speed));
        // The division brings secrets to the unit of the abilities: 0.05 from abilities and 10
        // from secrets make 0.15.
        case PowerupId::Critical:
            return GetTotalBuffValueFromAbility(GearAbilitiesOption::PlusCritical) +
                   static_cast<float>(GetTotalAddedValueForPowerupFromSecrets(PowerupId::Critical)) / 100.0f;
        case PowerupId::HpRestore: return static_cast<float>(GetTotalAddedValueForPowerupFromEvolve(PowerupId::HpRestore));
        default: return 0.0f;
    }
}

// In debug mode the two stored values replace the totals, and any other stat reads 0 rather than
// its real value.
GetCharacterStatResponse CharacterStatsSystem::Invoke(const GetCharacterStatRequest& request) {
    if (!_isDebug) return {StatValue(request.powerupId)};
    if (request.powerupId == PowerupId::MaxHealth) return {_debugStatHpValue};
    if (request.powerupId == PowerupId::Attack) return {_debugStatAtkValue};
    return {0.0f};
}

SetCharacterStatDebugResponse CharacterStatsSystem::Invoke(const SetCharacterStatDebugRequest& request) {
    // A refused request gets the same empty response as an accepted one, so the sender cannot tell
    // them apart.
    if (!_debugValuesAllowed) return {};
    _debugStatHpValue = request.hpValue;
    _debugStatAtkValue = request.atkValue;
    return {};
}

UpdateDebugModeForStatsResponse CharacterStatsSystem::Invoke(const UpdateDebugModeForStatsRequest& request) {
    // Switching the mode leaves the stored debug values alone, so they apply again when it is
    // turned back on.
    if (_debugValuesAllowed) _isDebug = request.isDebugMode;
    return {};
}

// The insert doubles as the check: it reports false when the key is already in the set. The gear's
// own id is not part of the key, so a second gear of the same model stays silent. A missing rarity
// uses its own table text and is therefore logged separately for each rarity.
void CharacterStatsSystem::ReportMissing(const char* table, const PlayerStateGearData& gear) {
    if (!_reportedMissing.insert(std::string(table) + "/" + gear.gearAssetId).second) return;
    GameLogger::LogError("[CharacterStatsSystem] No " + std::string(table) + " for the gear model \"" + gear.gearAssetId +
                         "\" (gear \"" + gear.id + "\"); it counts as 0");
}

}  // namespace quorvex

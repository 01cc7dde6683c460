#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/messaging/IRequestHandler.h"

#include "Constants/Rules.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "Data/Gear/GearAbilitiesOption.h"
#include "Data/Gear/GearType.h"
#include "Data/GearConfigs/EvolveConfiguration.h"
#include "Data/GearConfigs/GearAbilityConfiguration.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/PlayerRecords/PlayerStatsConfiguration.h"
#include "Data/Secrets/SecretsConfiguration.h"
#include "Game/Character/ICharacterStatsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/PlayerState/Evolve.h"

namespace quorvex {

// The character's stat totals, computed afresh from the profile on every request: gear base
// values for attack and maximum health, raised by owned small evolve skills and found secrets,
// then by the gear abilities' percentages; flat totals for the other stats.
//
// Critical is a chance in [0, 1], the unit the level compares with its uniform draw: the
// PlusCritical abilities are fractions already and the critical secrets whole percents, so the
// answer is ability(PlusCritical) + secrets(Critical) / 100.
//
// An equipped model missing from the gear tables counts as 0 (no base value, no abilities)
// instead of failing the request; the error naming it is logged once per model and table.
class CharacterStatsSystem final : public ICharacterStatsSystem, public ICharacterStatsRequests {
public:
    using EvolveSkillHandler = platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedSkillRequest,
                                                         PlayerStateGetCurrentEvolveUnlockedSkillResponse>;

    static constexpr const char* STARTER_WEAPON_ID = "bananagun";
    static constexpr int32_t STARTER_WEAPON_VALUE = 100;

    // The debug values are honoured only where the developer options may exist.
    CharacterStatsSystem(std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration,
                         std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                         std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration,
                         std::shared_ptr<const EvolveConfiguration> evolveConfiguration,
                         std::shared_ptr<EvolveSkillHandler> evolveSkillHandler,
                         PlayerStatsConfiguration playerStatsConfiguration,
                         std::shared_ptr<const SecretsConfiguration> secretsConfiguration,
                         bool debugValuesAllowed = Rules::shouldEnableDebugger);

    std::pair<int32_t, bool> GetBaseValueForGear(const PlayerStateGearData& gear) override;

    GetCharacterStatResponse Invoke(const GetCharacterStatRequest& request) override;
    SetCharacterStatDebugResponse Invoke(const SetCharacterStatDebugRequest& request) override;
    UpdateDebugModeForStatsResponse Invoke(const UpdateDebugModeForStatsRequest& request) override;

    // (attack, health) of the base values and the equipped gear, truncated.
    std::pair<int32_t, int32_t> GetTotalBaseValues();
    float GetTotalBuffValueFromAbility(GearAbilitiesOption option);
    int32_t GetTotalAddedValueForPowerupFromEvolve(PowerupId powerupId);
    int32_t GetTotalAddedValueForPowerupFromSecrets(PowerupId powerupId);

private:
    // The record equipped in the slot, or none for an empty slot; read in place, since the level
    // asks for its stats every frame.
    const PlayerStateGearData* EquippedGear(GearType slot);
    float StatValue(PowerupId powerupId);
    // n raised by the percentage, the raise truncated.
    static int32_t Raised(int32_t n, float percentage);
    void ReportMissing(const char* table, const PlayerStateGearData& gear);

    std::shared_ptr<const GearLevelsConfiguration> _gearLevelsConfiguration;
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<const GearAbilityConfiguration> _gearAbilityConfiguration;
    std::shared_ptr<const EvolveConfiguration> _evolveConfiguration;
    std::shared_ptr<EvolveSkillHandler> _evolveSkillHandler;
    PlayerStatsConfiguration _playerStatsConfiguration;
    std::shared_ptr<const SecretsConfiguration> _secretsConfiguration;
    bool _debugValuesAllowed;

    bool _isDebug = false;
    float _debugStatHpValue = 0;
    float _debugStatAtkValue = 0;
    // "table/model" of every missing entry already logged.
    std::set<std::string> _reportedMissing;
};

}  // namespace quorvex

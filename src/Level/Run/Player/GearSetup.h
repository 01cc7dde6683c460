#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Data/Gear/EquippedGearData.h"
#include "Data/Weapons/BaseWeaponData.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"

namespace quorvex {

class GearPresentationConfiguration;
class IPlayerSystem;
class PlayerView;

// Turns the equipped gear into what a level run needs: the weapon's asset id for the player, the
// sprites and hair rule of the player view, and the weapon the player's combat starts with.
class GearSetup {
public:
    static constexpr const char* STARTER_WEAPON_ID = "bananagun";
    static constexpr const char* STARTER_WEAPON_RARITY = "common";

    // The asset id of the last equipped weapon; none without a weapon entry or an owned record.
    static std::optional<std::string> FindWeaponAssetId(std::span<const EquippedGearData> equippedGear,
                                                        std::span<const PlayerStateGearData> ownedGears);

    // Fails when the id is absent, has no live template or no presentation data.
    static std::pair<std::shared_ptr<const BaseWeaponData>, platform::ObjectRef<platform::GameObject>>
    GetWeaponPresentationData(const GearPresentationConfiguration& configuration,
                              const std::optional<std::string>& generalGearId);

    // Dresses the view and starts the player's combat without awaiting it.
    static void SetUpGearAndStartCombat(std::span<const EquippedGearData> equippedGear,
                                        std::span<const PlayerStateGearData> ownedGears,
                                        const GearPresentationConfiguration& configuration, PlayerView& playerView,
                                        IPlayerSystem& playerSystem, platform::CancellationToken levelToken);
};

}  // namespace quorvex

/*
 * Stands in for the player's power-up system in tests that need an inventory but no level or
 * screen. Tests fill the public list directly, code under test reads it and raises entries through
 * UpdatePowerup, and tests then compare the recorded calls. The remaining overrides do nothing or
 * return fixed neutral values.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Weapons/WeaponComponentBase.h"

namespace quorvex::powerupfakes {

// A power-up system that is only its inventory: a level-up step raises an entry by one (an
// evolution straight to 2) and is recorded.
class InventoryPowerupSystem : public IPlayerPowerupSystem {
public:
    void SetPowerupSelected(platform::ObjectRef<PowerupViewComponentBase>) override {}
    void InjectFromPlayerSystem(std::shared_ptr<LevelState>, std::shared_ptr<IPowerupInitializerSystem>, CurrentWeaponGetter,
                                platform::CancellationToken) override {}
    void Inject(platform::ObjectRef<QuorvexPowerupSelectionScreen>, float) override {}
    // The asynchronous overrides are coroutines with an empty body, so awaiting them yields no
    // work and no failure.
    platform::Task<> InitializeAndRevealSequentially(float, platform::CancellationToken) override { co_return; }
    platform::Task<> PreparePowerupsForShow(float, platform::CancellationToken) override { co_return; }
    platform::Task<> RevealPreparedPowerupsSequentially(platform::CancellationToken) override { co_return; }
    void SetMaxLevelPowerup(PowerupId) override {}
    void SetNearlyMaxLevelPowerup(PowerupId) override {}
    void ClearPowerupData() override {}
    // Hands out the live list, not a copy, so a caller sees later level changes and can make its
    // own.
    std::vector<InventoryPowerupData>& GetInventoryPowerupList() override { return inventory; }
    std::shared_ptr<LevelState> GetLevelState() override { return nullptr; }
    // The call is recorded before it is checked, so a rejected one still shows up in updates.
    // Level 3 is the ceiling and throws, as does an id without an entry. Otherwise an active at 1
    // raised by 1 becomes 2, while an evolution becomes 2 whatever levelsToAdd says. The sum is
    // not clamped: 2 raised by 2 would give 4.
    void UpdatePowerup(PowerupId powerupId, int32_t levelsToAdd) override {
        updates.emplace_back(powerupId, levelsToAdd);
        for (auto& entry : inventory) {
            if (entry.powerupId != powerupId) continue;
            if (entry.powerupLevel == 3) throw platform::InvalidOperationException("maxed out");
            entry.powerupLevel = entry.powerupType == PowerupType::Evolution ? 2 : entry.powerupLevel + levelsToAdd;
            return;
        }
        throw platform::KeyNotFoundException("no entry");
    }
    bool HasRecoveryFlow() override { return false; }
    void UpdatePowerupLevel(PowerupId, int32_t) override {}
    void SetPassivePowerupForWeapon(PowerupId) override {}
    void SetWeaponPowerupData(const WeaponPowerupData&) override {}
    void SetWeaponPowerupSprites(platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>) override {}
    void SetWeaponInfo(const std::string&, const std::string&) override {}
    void UpdateWeaponLevelAsAPowerup() override {}
    std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>> GetWeaponPowerupSprites() override {
        return {weaponSprite, weaponEvolutionSprite};
    }
    void LevelUpPowerup(PowerupId) override {}
    void HandleReRollPowerupSelectionScreen(bool) override {}
    bool ShouldReRollPowerupSelectionScreen() override { return false; }
    void DeactivateButtonReRoll() override {}
    bool IsButtonReRollActive() override { return false; }
    bool IsRegularPowerupEvolved(PowerupId) override { return false; }

    // Gives tests direct access to an entry without recording an update. The reference points into
    // the vector, so adding to the inventory may invalidate it.
    InventoryPowerupData& Entry(PowerupId powerupId) {
        for (auto& entry : inventory)
            if (entry.powerupId == powerupId) return entry;
        throw platform::KeyNotFoundException("no entry");
    }

    std::vector<InventoryPowerupData> inventory;
    // Calls in the order they were made, as id and requested levels, not resulting levels.
    std::vector<std::pair<PowerupId, int32_t>> updates;
    platform::ObjectRef<platform::Sprite> weaponSprite;
    platform::ObjectRef<platform::Sprite> weaponEvolutionSprite;
};

}  // namespace quorvex::powerupfakes

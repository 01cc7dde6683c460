/*
 * Holds the run's power-up inventory and runs the offer from which the player picks a card.
 * InjectFromPlayerSystem comes first, as it builds the inventory from the level state; the
 * selection screen arrives separately through Inject. An offer is then prepared and revealed, and
 * SetPowerupSelected applies the choice and clears the presented list. The weapon takes part as a
 * power-up too, with its own data, sprites and asset details.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelState.h"
#include "Data/Powerups/InventoryPowerupData.h"
#include "Data/Powerups/PowerupId.h"

namespace quorvex {

// Declarations are enough here because these types appear only behind handles, shared pointers and
// references. A source file that uses their members has to include the real headers.
class IPowerupInitializerSystem;
class PowerupViewComponentBase;
class QuorvexPowerupSelectionScreen;
class WeaponComponentBase;
struct WeaponPowerupData;

using CurrentWeaponGetter = std::function<platform::ObjectRef<WeaponComponentBase>()>;

class IPlayerPowerupSystem {
public:
    virtual ~IPlayerPowerupSystem() = default;
    // Applies the card's power-up as the player's choice and clears the presented list.
    virtual void SetPowerupSelected(platform::ObjectRef<PowerupViewComponentBase> card) = 0;
    // Builds the run's inventory from the level state and prepares the offer.
    virtual void InjectFromPlayerSystem(std::shared_ptr<LevelState> levelState,
                                        std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem,
                                        CurrentWeaponGetter getCurrentWeapon,
                                        platform::CancellationToken cancellationToken) = 0;
    virtual void Inject(platform::ObjectRef<QuorvexPowerupSelectionScreen> selectionScreen,
                        float tierRequirement) = 0;
    // Takes both the tier requirement and a token, like PreparePowerupsForShow, whereas
    // RevealPreparedPowerupsSequentially takes only a token: the requirement matters to preparing
    // an offer, not to revealing one.
    virtual platform::Task<> InitializeAndRevealSequentially(float tierRequirement,
                                                             platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> PreparePowerupsForShow(float tierRequirement,
                                                    platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> RevealPreparedPowerupsSequentially(platform::CancellationToken cancellationToken) = 0;
    virtual void SetMaxLevelPowerup(PowerupId powerupId) = 0;
    virtual void SetNearlyMaxLevelPowerup(PowerupId powerupId) = 0;
    // GetInventoryPowerupList hands out a reference to the live vector, so a caller must not keep
    // references or iterators to its elements across a call that may add or clear entries.
    virtual void ClearPowerupData() = 0;
    // The inventory itself, not a copy.
    virtual std::vector<InventoryPowerupData>& GetInventoryPowerupList() = 0;
    virtual std::shared_ptr<LevelState> GetLevelState() = 0;
    // The number is an amount to add, while UpdatePowerupLevel takes a level. Both have the same
    // parameter types, so mixing up the two calls still compiles.
    virtual void UpdatePowerup(PowerupId powerupId, int32_t levelsToAdd) = 0;
    virtual bool HasRecoveryFlow() = 0;
    // Refused with a warning while a selection screen is alive.
    virtual void UpdatePowerupLevel(PowerupId powerupId, int32_t powerupLevel) = 0;
    virtual void SetPassivePowerupForWeapon(PowerupId powerupId) = 0;
    virtual void SetWeaponPowerupData(const WeaponPowerupData& weaponPowerupData) = 0;
    virtual void SetWeaponPowerupSprites(platform::ObjectRef<platform::Sprite> powerupSprite,
                                         platform::ObjectRef<platform::Sprite> powerupEvoSprite) = 0;
    virtual void SetWeaponInfo(const std::string& weaponAssetId, const std::string& weaponRarity) = 0;
    // Adds the weapon power-up at level 1 unless the weapon is the tutorial one or already listed.
    virtual void UpdateWeaponLevelAsAPowerup() = 0;
    // Both halves of the pair have the same type, so the compiler will not notice if a caller
    // swaps them.
    virtual std::pair<platform::ObjectRef<platform::Sprite>, platform::ObjectRef<platform::Sprite>>
    GetWeaponPowerupSprites() = 0;
    virtual void LevelUpPowerup(PowerupId powerupId) = 0;
    virtual void HandleReRollPowerupSelectionScreen(bool shouldReRoll) = 0;
    virtual bool ShouldReRollPowerupSelectionScreen() = 0;
    virtual void DeactivateButtonReRoll() = 0;
    virtual bool IsButtonReRollActive() = 0;
    virtual bool IsRegularPowerupEvolved(PowerupId powerupId) = 0;
};

}  // namespace quorvex

/*
 * Sets the contract through which gear is looked up, sorted, equipped and drawn, with no behaviour
 * of its own. Gear travels in two forms: the bare record, and the page's entry, which joins a
 * record to a tile and a picture. Entries sit in two maps keyed by slot: a list per slot for gear
 * not worn, and at most one entry per slot for gear worn. Both maps are handed out by mutable
 * reference, so callers share that state with the implementation. Tile creation and slot redrawing
 * come in as callbacks from the caller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Game/Character/GearSortingType.h"
#include "Game/Character/InstantiatedGearData.h"
#include "Game/GearSystems/IGearAssetsSystem.h"

namespace quorvex {

// The hub's character page as data: the gear in each of the seven slots, the inventory of the
// slot shown and its order, the equip bookkeeping, level-up readiness and the all-Rare secret.
// The profile holds what is equipped; this mirrors it for the page.
class ICharacterSystem {
public:
    using GearSprites = IGearAssetsSystem::RewardGearLoadedAssets;
    // Slots in GearType order.
    using OwnedGears = std::map<GearType, std::vector<InstantiatedGearData>>;
    using EquippedGears = std::map<GearType, InstantiatedGearData>;
    using CreateGearComponent = std::function<InstantiatedGearData(const InstantiatedGearData&)>;
    using RedrawSlot = std::function<platform::Task<>(GearType, platform::CancellationToken)>;

    // Lets an implementation be destroyed through a pointer to this interface, which would be
    // undefined behaviour without virtual.
    virtual ~ICharacterSystem() = default;

    // (max health, attack), each truncated.
    virtual std::pair<int32_t, int32_t> GetPlayerStats() = 0;
    virtual bool CanGearBeUpgraded(const PlayerStateGearData& gear) = 0;
    // A sorted copy, valid until the next call; any other sorting value answers the given object.
    virtual const GearSprites& SortGear(const GearSprites& gears, GearSortingType sortingType) = 0;
    virtual void UpdateGearDictionaries() = 0;
    virtual PlayerStateGearData GetUpdatedGearData(const std::string& gearId) = 0;
    virtual void ProcessEquipAction(GearType gearType, const std::string& gearId, bool shouldEquip) = 0;
    virtual PlayerStateGearData FindOwnedGearData(const std::string& gearId) = 0;
    virtual PlayerStateGearData FindEquippedGearData(const std::string& gearId) = 0;
    // The entry carries a record of its own beside the one in the pair. Both come back by value,
    // so assigning to the result leaves the maps as they were.
    virtual std::pair<PlayerStateGearData, InstantiatedGearData> GetOwnedInstantiatedGear(const std::string& gearId) = 0;
    virtual std::pair<PlayerStateGearData, InstantiatedGearData> GetEquippedInstantiatedGear(const std::string& gearId) = 0;
    virtual GearType GetInventoryGearType() = 0;
    virtual void SetInventoryGearType(GearType gearType) = 0;
    virtual GearSortingType GetGearSortingType() = 0;
    virtual void SetGearSortingType(GearSortingType sortingType) = 0;
    // Edits through this reference reach the map directly, with no call that tells the
    // implementation. Look a slot up with find, since operator[] inserts an empty list for a slot
    // that has none.
    virtual OwnedGears& GetOwnedButNotEquippedGears() = 0;
    // An empty slot is one with no key, so operator[] on it would add a default entry and make the
    // slot look occupied.
    virtual EquippedGears& GetEquippedGears() = 0;
    virtual std::string GenerateGearButtonName(const std::string& gearId, bool equipped) = 0;
    virtual void SetEquippedGear(GearType gearType, InstantiatedGearData gear) = 0;
    virtual void RemoveEquippedGear(GearType gearType) = 0;
    virtual bool TryAddEquippedGear(GearType gearType, InstantiatedGearData gear) = 0;
    virtual void InstantiateEquippedGear(const std::string& uniqueGearId) = 0;
    virtual std::vector<InstantiatedGearData> InitializeAllEquippedGear() = 0;
    // The callback reads an entry by const reference and returns another, so a tile it creates
    // reaches the caller only through the returned entry.
    virtual void SetupEquippedGearUIComponents(const std::vector<InstantiatedGearData>& gears, const CreateGearComponent& create) = 0;
    // The callback is taken by value so that a coroutine can keep it across its suspensions; a
    // reference might outlive the caller's temporary.
    virtual platform::Task<> ProcessEquippedGearVisuals(RedrawSlot redraw, platform::CancellationToken token) = 0;
    // The slot is text here, while the maps are keyed by GearType, so it must be converted before
    // it can index them.
    virtual std::vector<InstantiatedGearData> GetGearsOfType(const std::string& gearType, const PlayerStateGearData& leftOut) = 0;
    virtual void HandleEmptySlotClick(const std::string& gearType) = 0;
    virtual void HandleGearSwitch(const PlayerStateGearData& newGear, const InstantiatedGearData& newItem,
                                  const std::string& equippedGearId, GearType gearType) = 0;
    virtual void HandleGearEquip(const InstantiatedGearData& gear, GearType gearType) = 0;
    virtual void HandleGearUnequip(const InstantiatedGearData& equippedGear, GearType gearType) = 0;
    virtual std::string GetEquippedGearIdForType(GearType gearType) = 0;
    virtual platform::Task<> CheckSixthSecret(platform::CancellationToken token) = 0;
};

}  // namespace quorvex

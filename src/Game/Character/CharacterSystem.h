/*
 * Declares the character screen's gear logic, which reaches the profile, the stats and the popup
 * solely through the collaborators handed to its constructor. Most of them are handlers for a
 * single request type, so the class depends on the messages it sends rather than on whoever
 * answers them. Between calls it keeps the gear maps, the sorting choice, the selected inventory
 * type and the last sorted result. Some getters return references straight into that state, so
 * callers share it with the methods here.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/messaging/IRequestHandler.h"

#include "Contracts/ICharacterStatsRequests.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Game/Character/ICharacterSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Resources.h"
#include "Messages/PlayerState/Secrets.h"

namespace quorvex {

class CharacterSystem final : public ICharacterSystem {
public:
    // A shared pointer to the handler of one request and response pair; each dependency of this
    // kind can be supplied independently of the others.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;
    // Pushes the secret-found popup for the secret and ends when it has closed.
    using PushSecretFound = std::function<platform::Task<>(int32_t secretId, platform::CancellationToken)>;

    // Used both to look the secret up among those found and to push it, so the two uses cannot
    // drift apart.
    static constexpr int32_t ALL_RARE_SECRET = 6;

    // The members are used without null checks, so all of them must be filled in before the system
    // is constructed. Naming the fields at assignment keeps the many similar pointers from being
    // mixed up, as could happen in a long argument list.
    struct Dependencies {
        std::shared_ptr<ICharacterStatsRequests> characterStatsRequests;
        // Read directly when cached records are refreshed; the initial fill of the equipped slots
        // asks getSpecificGear instead.
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse> getResources;
        Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse> getGearDuplicates;
        // Supplies the level prices for CanGearBeUpgraded; a gear without an entry cannot be
        // upgraded.
        std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration;
        std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
        Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGear;
        Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse> getEquippedGearId;
        Handler<PlayerStateGetSpecificGearRequest, PlayerStateGetSpecificGearResponse> getSpecificGear;
        Handler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse> getSecrets;
        PushSecretFound pushSecretFound;
    };

    explicit CharacterSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    std::pair<int32_t, int32_t> GetPlayerStats() override;
    bool CanGearBeUpgraded(const PlayerStateGearData& gear) override;
    const GearSprites& SortGear(const GearSprites& gears, GearSortingType sortingType) override;
    void UpdateGearDictionaries() override;
    PlayerStateGearData GetUpdatedGearData(const std::string& gearId) override;
    void ProcessEquipAction(GearType gearType, const std::string& gearId, bool shouldEquip) override;
    PlayerStateGearData FindOwnedGearData(const std::string& gearId) override;
    PlayerStateGearData FindEquippedGearData(const std::string& gearId) override;
    std::pair<PlayerStateGearData, InstantiatedGearData> GetOwnedInstantiatedGear(const std::string& gearId) override;
    std::pair<PlayerStateGearData, InstantiatedGearData> GetEquippedInstantiatedGear(const std::string& gearId) override;
    GearType GetInventoryGearType() override { return _inventoryGearType; }
    void SetInventoryGearType(GearType gearType) override { _inventoryGearType = gearType; }
    GearSortingType GetGearSortingType() override { return _gearSortingType; }
    void SetGearSortingType(GearSortingType sortingType) override { _gearSortingType = sortingType; }
    // Both map getters give out the live map, so a change made through the reference is seen at
    // once by the lookups and the Handle methods. A reference to a single item lasts only until
    // that item is removed or its list is rebuilt.
    OwnedGears& GetOwnedButNotEquippedGears() override { return _ownedButNotEquippedGears; }
    EquippedGears& GetEquippedGears() override { return _equippedGears; }
    std::string GenerateGearButtonName(const std::string& gearId, bool equipped) override;
    void SetEquippedGear(GearType gearType, InstantiatedGearData gear) override;
    void RemoveEquippedGear(GearType gearType) override;
    bool TryAddEquippedGear(GearType gearType, InstantiatedGearData gear) override;
    void InstantiateEquippedGear(const std::string& uniqueGearId) override;
    std::vector<InstantiatedGearData> InitializeAllEquippedGear() override;
    void SetupEquippedGearUIComponents(const std::vector<InstantiatedGearData>& gears, const CreateGearComponent& create) override;
    platform::Task<> ProcessEquippedGearVisuals(RedrawSlot redraw, platform::CancellationToken token) override;
    std::vector<InstantiatedGearData> GetGearsOfType(const std::string& gearType, const PlayerStateGearData& leftOut) override;
    void HandleEmptySlotClick(const std::string& gearType) override;
    void HandleGearSwitch(const PlayerStateGearData& newGear, const InstantiatedGearData& newItem, const std::string& equippedGearId,
                          GearType gearType) override;
    void HandleGearEquip(const InstantiatedGearData& gear, GearType gearType) override;
    void HandleGearUnequip(const InstantiatedGearData& equippedGear, GearType gearType) override;
    std::string GetEquippedGearIdForType(GearType gearType) override;
    platform::Task<> CheckSixthSecret(platform::CancellationToken token) override;

private:
    float CharacterStat(PowerupId powerupId);

    Dependencies _deps;
    // Rebuilt by GetGearsOfType on each listing and then adjusted in place as gear is equipped,
    // switched or taken off.
    OwnedGears _ownedButNotEquippedGears;
    // Holds at most one item per gear type; a type without an entry is an empty slot.
    EquippedGears _equippedGears;
    // Headwear applies until an empty slot is clicked or the setter is called.
    GearType _inventoryGearType = GearType::Headwear;
    // Read by GetGearsOfType; SortGear itself goes by the type passed to it.
    GearSortingType _gearSortingType = GearSortingType::Level;
    // Storage behind the reference SortGear returns, kept as a member so that the result outlives
    // the call.
    GearSprites _sortedGears;
};

}  // namespace quorvex

/*
 * Joins two lists by unique id, the equipped items and the owned records, to find which weapon a
 * run starts with. The main path walks the equipped items once to sort weapon from clothing
 * sprites, resolves the weapon's asset id and rarity, fetches its prefab and data, and then starts
 * combat and the sprite animation. A weapon that can't be resolved ends the setup with an
 * exception before combat starts. Nothing is stored between calls.
 */
#include "Level/Run/Player/GearSetup.h"

#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Constants/ForgetContexts.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Equipped gear names its owned record by the record's unique id.
const PlayerStateGearData* FindOwnedRecord(const std::string& uniqueGearId,
                                           std::span<const PlayerStateGearData> ownedGears) {
    // The first match wins. The pointer goes into the caller's span, so it is valid only while
    // that storage stays unchanged.
    for (const auto& gear : ownedGears) {
        if (gear.id == uniqueGearId) return &gear;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> GearSetup::FindWeaponAssetId(std::span<const EquippedGearData> equippedGear,
                                                        std::span<const PlayerStateGearData> ownedGears) {
    std::optional<std::string> weaponAssetId;
    for (const auto& item : equippedGear) {
        if (item.gearType != GearType::Weapon) continue;
        const auto* record = FindOwnedRecord(item.uniqueGearId, ownedGears);
        // Overwritten for each weapon entry, even with none: if the first weapon has a record and
        // the second has not, the result is empty and not the first weapon's id.
        weaponAssetId = record ? std::optional<std::string>(record->gearAssetId) : std::nullopt;
    }
    return weaponAssetId;
}

std::pair<std::shared_ptr<const BaseWeaponData>, platform::ObjectRef<platform::GameObject>>
GearSetup::GetWeaponPresentationData(const GearPresentationConfiguration& configuration,
                                     const std::optional<std::string>& generalGearId) {
    // A plain string is needed for the lookups and for the messages; for an absent id it is empty,
    // and the test below rejects that case before any lookup.
    const std::string id = generalGearId.value_or(std::string());
    platform::ObjectRef<platform::GameObject> prefab;
    // A run without a weapon, or without its owned record, has no id to look up.
    if (!generalGearId || !configuration.weaponPrefabs.TryGetValue(id, prefab) || !prefab) {
        throw platform::Exception("[QuorvexGameplaySystem] : Couldn't find prefab for " + id + " weapon");
    }
    auto data = configuration.FindWeaponData(id);
    if (!data) throw platform::Exception("[QuorvexGameplaySystem] : The gear " + id + " has no data.");
    return {std::move(data), prefab};
}

void GearSetup::SetUpGearAndStartCombat(std::span<const EquippedGearData> equippedGear,
                                        std::span<const PlayerStateGearData> ownedGears,
                                        const GearPresentationConfiguration& configuration, PlayerView& playerView,
                                        IPlayerSystem& playerSystem, platform::CancellationToken levelToken) {
    GearSprites gearSprites;
    std::string weaponUniqueId;
    platform::ObjectRef<platform::Sprite> weaponSprite;
    for (const auto& item : equippedGear) {
        // This skips weapons too: a weapon entry without sprites leaves weaponUniqueId unset,
        // unlike in FindWeaponAssetId, which doesn't look at sprites.
        if (!item.gearSprites) continue;
        if (item.gearType == GearType::Weapon) {
            // An empty sprite list gives a null sprite, because front() on an empty list is
            // undefined.
            weaponSprite = item.gearSprites->empty() ? nullptr : item.gearSprites->front();
            weaponUniqueId = item.uniqueGearId;
            continue;
        }
        gearSprites.emplace_back(item.gearType, *item.gearSprites);
        if (item.gearType == GearType::Headwear && item.isHairDisabled) playerView.DisableHair();
    }

    const auto* record = FindOwnedRecord(weaponUniqueId, ownedGears);
    std::optional<std::string> generalGearId = record ? std::optional<std::string>(record->gearAssetId) : std::nullopt;
    std::string weaponRarity = record ? record->gearRarity : std::string();
    // The starter weapon uses one id as both unique id and asset id, so it needs no owned record.
    // If a record does exist, its asset id and rarity are replaced here.
    if (weaponUniqueId == STARTER_WEAPON_ID) {
        generalGearId = STARTER_WEAPON_ID;
        weaponRarity = STARTER_WEAPON_RARITY;
    }
    // Throws before combat or animation starts, though the hair may be disabled by then. It also
    // rejects an absent id, which the dereference of generalGearId below relies on.
    auto [weaponData, weaponPrefab] = GetWeaponPresentationData(configuration, generalGearId);
    // Combat runs on while this method returns, so playerSystem must outlive it. Cancellation
    // through the level token is an ordinary end and is kept from surfacing as an error.
    TaskExtensions::Forget(
        platform::SuppressCancellationThrow(playerSystem.StartPlayerCombat(
            weaponData, weaponPrefab, weaponSprite, *generalGearId, weaponRarity, levelToken)),
        ForgetContexts::QuorvexGameplaySystem2);
    playerView.StartSpriteCycleAnimation(gearSprites, levelToken);
}

}  // namespace quorvex

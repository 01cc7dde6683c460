/*
 * Keeps the inventory screen's view of the gear, equipped items by slot and the listed unequipped
 * items by type, beside the profile that holds the lasting record. Writes to the profile go
 * through ProcessEquipAction, while the Handle, Set and Remove methods change only the maps here,
 * so a caller has to do both for an equip to show and to last. InitializeAllEquippedGear fills the
 * equipped map from the profile, and GetGearsOfType rebuilds the unequipped one for the type being
 * shown. UpdateGearDictionaries then refreshes the records in both maps after the profile has
 * changed.
 */
#include "Game/Character/CharacterSystem.h"

#include <algorithm>

#include "platform/compat/Math.h"

#include "Utils/GearItemHelper.h"

namespace quorvex {

namespace {

// Stands for an empty slot in both directions: ProcessEquipAction writes it to unequip, and
// InitializeAllEquippedGear skips a slot that holds it.
constexpr const char* EMPTY_SLOT = "none";
constexpr const char* STARTER_WEAPON_ID = "bananagun";

bool HasId(const InstantiatedGearData& item, const std::string& gearId) { return item.playerStateGearData.id == gearId; }

}  // namespace

// The cast selects the handler interface for this one request and response pair, so the lookup of
// Invoke considers that interface alone.
float CharacterSystem::CharacterStat(PowerupId powerupId) {
    return static_cast<platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>&>(*_deps.characterStatsRequests)
        .Invoke(GetCharacterStatRequest{powerupId})
        .statValue;
}

// The order is (health, attack), the reverse of CharacterStatsSystem::GetTotalBaseValues, which
// returns attack first.
std::pair<int32_t, int32_t> CharacterSystem::GetPlayerStats() {
    const float health = CharacterStat(PowerupId::MaxHealth);
    const float attack = CharacterStat(PowerupId::Attack);
    return {platform::Math::TruncateTo<int32_t>(health), platform::Math::TruncateTo<int32_t>(attack)};
}

// True when the gear is below the maximum level of its rarity and the player holds enough of both
// coins and duplicates. The duplicates are those of the gear's rarity, not of its model. The
// checks on the gear itself come first, so the profile is not asked about a gear that cannot rise
// anyway.
bool CharacterSystem::CanGearBeUpgraded(const PlayerStateGearData& gear) {
    // The starter weapon stays at level 1, whatever the tables hold for it.
    if (gear.gearAssetId == STARTER_WEAPON_ID) return false;
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
    if (gear.gearLevel >= GearItemHelper::GetMaxLevelForRarity(rarity)) return false;
    const int64_t coins = _deps.getResources->Invoke(PlayerStateGetResourcesRequest{}).coins;
    const int64_t duplicates = _deps.getGearDuplicates->Invoke(PlayerStateGetGearDuplicatesRequest{rarity}).amount;
    // A design or rarity missing from the tables has no price, so it cannot be levelled.
    GearLevelsData design;
    BaseGearLevelsData table;
    // The second lookup reads the design the first one has just filled in, so the order of the two
    // conditions matters.
    if (!_deps.gearLevelsConfiguration->gearLevelDatas.TryGetValue(gear.gearAssetId, design) || !design.gearLevels.TryGetValue(rarity, table))
        return false;
    const auto [coinsPrice, duplicatesPrice] = GearItemHelper::GetCostsForLevel(gear.gearLevel, table);
    // Holding exactly the price is enough.
    return coins >= coinsPrice && duplicates >= duplicatesPrice;
}

// Returns a reference either to the argument, for a sorting type not handled here, or to
// _sortedGears, which the next sorting call overwrites. A caller that needs the result for longer
// must copy it. The entries are copied out before anything is replaced, so an earlier result may
// itself be passed in again.
const CharacterSystem::GearSprites& CharacterSystem::SortGear(const GearSprites& gears, GearSortingType sortingType) {
    std::vector<GearSprites::Entry> entries = gears.Entries();
    const auto descending = [&](auto key) {
        // The stable sort keeps gears with equal keys in the order they came in, so the list does
        // not shuffle between redraws.
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const GearSprites::Entry& a, const GearSprites::Entry& b) { return key(a.first) > key(b.first); });
    };
    switch (sortingType) {
        case GearSortingType::Level: descending([](const PlayerStateGearData& g) { return g.gearLevel; }); break;
        // An unknown rarity text reads as Common, as everywhere else.
        case GearSortingType::Rarity:
            descending([](const PlayerStateGearData& g) { return GearItemHelper::GetGearRarityIndex(g.gearRarity); });
            break;
        case GearSortingType::ElementType: descending([](const PlayerStateGearData& g) { return g.gearElementType; }); break;
        default: return gears;
    }
    GearSprites sorted;
    for (auto& [gear, sprite] : entries) sorted.TryAdd(std::move(gear), std::move(sprite));
    _sortedGears = std::move(sorted);
    return _sortedGears;
}

// Refreshes the asset system first, then reads each cached record again by its id. Only
// playerStateGearData is replaced; the other members of an item, such as its sprite, stay as they
// were.
void CharacterSystem::UpdateGearDictionaries() {
    _deps.gearAssetsSystem->UpdateGearDictionaries();
    for (auto& [slot, items] : _ownedButNotEquippedGears) {
        for (auto& item : items) item.playerStateGearData = GetUpdatedGearData(item.playerStateGearData.id);
    }
    for (auto& [slot, item] : _equippedGears) item.playerStateGearData = GetUpdatedGearData(item.playerStateGearData.id);
}

PlayerStateGearData CharacterSystem::GetUpdatedGearData(const std::string& gearId) {
    return _deps.playerStateSystem->GetSpecificGear(gearId);
}

// Changes the profile only. _equippedGears keeps its old entry until the caller also updates it.
// When shouldEquip is false, gearId is ignored.
void CharacterSystem::ProcessEquipAction(GearType gearType, const std::string& gearId, bool shouldEquip) {
    _deps.updateEquippedGear->Invoke(PlayerStateUpdateEquippedGearRequest{gearType, shouldEquip ? gearId : EMPTY_SLOT});
}

PlayerStateGearData CharacterSystem::FindOwnedGearData(const std::string& gearId) { return GetOwnedInstantiatedGear(gearId).first; }

PlayerStateGearData CharacterSystem::FindEquippedGearData(const std::string& gearId) {
    return GetEquippedInstantiatedGear(gearId).first;
}

// Returns copies, so changing them does not touch the map. An unknown id gives a default pair,
// which callers can recognise by the empty id of its record.
std::pair<PlayerStateGearData, InstantiatedGearData> CharacterSystem::GetOwnedInstantiatedGear(const std::string& gearId) {
    for (const auto& [slot, items] : _ownedButNotEquippedGears) {
        for (const auto& item : items)
            if (HasId(item, gearId)) return {item.playerStateGearData, item};
    }
    return {};
}

std::pair<PlayerStateGearData, InstantiatedGearData> CharacterSystem::GetEquippedInstantiatedGear(const std::string& gearId) {
    for (const auto& [slot, item] : _equippedGears)
        if (HasId(item, gearId)) return {item.playerStateGearData, item};
    return {};
}

std::string CharacterSystem::GenerateGearButtonName(const std::string& gearId, bool equipped) {
    return (equipped ? "equipped_gear_" : "unequipped_gear_") + gearId;
}

// Overwrites whatever the slot holds, whereas TryAddEquippedGear keeps an existing item and
// returns false.
void CharacterSystem::SetEquippedGear(GearType gearType, InstantiatedGearData gear) { _equippedGears[gearType] = std::move(gear); }

void CharacterSystem::RemoveEquippedGear(GearType gearType) { _equippedGears.erase(gearType); }

bool CharacterSystem::TryAddEquippedGear(GearType gearType, InstantiatedGearData gear) {
    return _equippedGears.emplace(gearType, std::move(gear)).second;
}

// Adds the gear with a null second member, which SetupEquippedGearUIComponents later replaces with
// the item its callback creates. An occupied slot is left as it is, and an id without a loaded
// asset adds nothing.
void CharacterSystem::InstantiateEquippedGear(const std::string& uniqueGearId) {
    for (const auto& [gear, sprite] : _deps.gearAssetsSystem->GetOwnedRewardGearLoadedAssets()) {
        if (gear.id != uniqueGearId) continue;
        TryAddEquippedGear(GearItemHelper::FromStringToEnumGearType(gear.gearType), InstantiatedGearData{gear, nullptr, sprite});
        return;
    }
}

std::vector<InstantiatedGearData> CharacterSystem::InitializeAllEquippedGear() {
    std::vector<InstantiatedGearData> equipped;
    for (GearType slot : AllGearTypes) {
        const std::string id = GetEquippedGearIdForType(slot);
        if (id.empty() || id == EMPTY_SLOT) continue;
        // The record by its unique id: an id the profile lost shows nothing.
        const PlayerStateGearData gear = _deps.getSpecificGear->Invoke(PlayerStateGetSpecificGearRequest{id}).gearData;
        if (gear.id.empty()) continue;
        InstantiateEquippedGear(id);
        // The item is read back from the map because InstantiateEquippedGear reports no result. If
        // the slot was already filled, the existing item is returned; if no asset was loaded for
        // it, the slot is left out of the list.
        const auto found = _equippedGears.find(GearItemHelper::FromStringToEnumGearType(gear.gearType));
        if (found != _equippedGears.end()) equipped.push_back(found->second);
    }
    return equipped;
}

void CharacterSystem::SetupEquippedGearUIComponents(const std::vector<InstantiatedGearData>& gears, const CreateGearComponent& create) {
    for (const auto& gear : gears)
        SetEquippedGear(GearItemHelper::FromStringToEnumGearType(gear.playerStateGearData.gearType), create(gear));
}

platform::Task<> CharacterSystem::ProcessEquippedGearVisuals(RedrawSlot redraw, platform::CancellationToken token) {
    // The slots are copied before the first suspension, because the map may change while a redraw
    // is awaited and that could invalidate an iterator into it. Redraws run one after another, not
    // at once.
    std::vector<GearType> slots;
    for (const auto& [slot, item] : _equippedGears) slots.push_back(slot);
    for (GearType slot : slots) co_await redraw(slot, token);
}

// Lists the gears of one type in the chosen sorting order, without the one in leftOut.
std::vector<InstantiatedGearData> CharacterSystem::GetGearsOfType(const std::string& gearType, const PlayerStateGearData& leftOut) {
    std::vector<InstantiatedGearData> listed;
    for (const auto& [gear, sprite] : SortGear(_deps.gearAssetsSystem->GetOwnedRewardGearLoadedAssets(), _gearSortingType)) {
        if (gear.gearType == gearType && !GearItemHelper::CompareGearDataStructs(gear, leftOut))
            listed.push_back(InstantiatedGearData{gear, nullptr, sprite});
    }
    // The whole map is cleared, so it then holds just the type listed last. The Handle methods
    // look up their type here and leave the inventory unchanged when that type is not the one
    // listed.
    _ownedButNotEquippedGears.clear();
    _ownedButNotEquippedGears[GearItemHelper::FromStringToEnumGearType(gearType)] = listed;
    return listed;
}

void CharacterSystem::HandleEmptySlotClick(const std::string& gearType) {
    _inventoryGearType = GearItemHelper::FromStringToEnumGearType(gearType);
}

// Changes the inventory list only: the new gear leaves it and the old one joins its end. The old
// item is looked up in _equippedGears, so this has to run before the slot is overwritten with the
// new gear, or the old one is not found and does not return to the list.
void CharacterSystem::HandleGearSwitch(const PlayerStateGearData& newGear, const InstantiatedGearData&,
                                       const std::string& equippedGearId, GearType gearType) {
    const auto [equippedRecord, equippedItem] = GetEquippedInstantiatedGear(equippedGearId);
    const auto list = _ownedButNotEquippedGears.find(gearType);
    if (list == _ownedButNotEquippedGears.end()) return;
    std::erase_if(list->second, [&](const InstantiatedGearData& item) { return HasId(item, newGear.id); });
    // Without an equipped gear of that id there is nothing to hand back to the inventory.
    if (!equippedRecord.id.empty()) list->second.push_back(equippedItem);
}

void CharacterSystem::HandleGearEquip(const InstantiatedGearData& gear, GearType gearType) {
    const auto list = _ownedButNotEquippedGears.find(gearType);
    if (list == _ownedButNotEquippedGears.end()) return;
    std::erase_if(list->second, [&](const InstantiatedGearData& item) { return HasId(item, gear.playerStateGearData.id); });
}

// The slot is emptied even when no list of that type exists; the item is then simply not added to
// an inventory.
void CharacterSystem::HandleGearUnequip(const InstantiatedGearData& equippedGear, GearType gearType) {
    RemoveEquippedGear(gearType);
    const auto list = _ownedButNotEquippedGears.find(gearType);
    if (list != _ownedButNotEquippedGears.end()) list->second.push_back(equippedGear);
}

std::string CharacterSystem::GetEquippedGearIdForType(GearType gearType) {
    return _deps.getEquippedGearId->Invoke(PlayerStateGetEquippedGearIdRequest{gearType}).gearId;
}

// Offers the secret once: if the profile already has it, nothing is counted or pushed. Otherwise
// each gear slot must hold an item whose rarity is exactly Rare, so an empty slot or a gear of
// another rarity, even a higher one, prevents it.
platform::Task<> CharacterSystem::CheckSixthSecret(platform::CancellationToken token) {
    const auto found = _deps.getSecrets->Invoke(PlayerStateGetSecretsRequest{}).secrets;
    if (std::find(found.begin(), found.end(), ALL_RARE_SECRET) != found.end()) co_return;
    size_t rare = 0;
    for (GearType slot : AllGearTypes) {
        const auto item = _equippedGears.find(slot);
        if (item != _equippedGears.end() &&
            GearItemHelper::FromStringToEnumRarity(item->second.playerStateGearData.gearRarity) == GearRarityType::Rare)
            ++rare;
    }
    if (rare == std::size(AllGearTypes)) co_await _deps.pushSecretFound(ALL_RARE_SECRET, std::move(token));
}

}  // namespace quorvex

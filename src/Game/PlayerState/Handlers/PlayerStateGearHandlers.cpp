/*
 * Manages the player's owned gear and the seven equipped slots, both kept in the profile record
 * that _system owns. A slot holds the id of an owned gear, or "none" when nothing is worn, so each
 * lookup of worn gear goes from the slot to the gear list. Gear whose model the system does not
 * know stays in the record but is left out of what the getters return. Edits mark the record as
 * changed, adding gear also publishes quest events, and the request handlers forward to the public
 * methods.
 */
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"

#include <algorithm>

#include "platform/compat/Guid.h"

#include "Utils/GearItemHelper.h"
#include "Utils/SystemRandomSource.h"

namespace quorvex {

namespace {

using QuestEvent = QuestTrackingMessage::QuestEventType;

// The owned gear with that id, or null.
PlayerStateGearData* OwnedWithId(PlayerState& state, const std::string& id) {
    // The result points into the gear vector, so it must not be kept across an addition or
    // removal.
    const auto found =
        std::find_if(state.gearData.begin(), state.gearData.end(), [&](const auto& g) { return g.id == id; });
    return found == state.gearData.end() ? nullptr : &*found;
}

// Gives the record's field for a gear type, so callers can both read and write the slot. A type
// without a case yields null, which callers have to check.
std::string* SlotOf(PlayerState& state, GearType type) {
    switch (type) {
        case GearType::Headwear: return &state.equippedHeadwearId;
        case GearType::Eyewear: return &state.equippedEyewearId;
        case GearType::Chestwear: return &state.equippedChestwearId;
        case GearType::Handwear: return &state.equippedHandwearId;
        case GearType::Legwear: return &state.equippedLegwearId;
        case GearType::Footwear: return &state.equippedFootwearId;
        case GearType::Weapon: return &state.equippedWeaponId;
    }
    return nullptr;
}

}  // namespace

std::vector<PlayerStateGearData> PlayerStateGearHandlers::GetGearData() const {
    std::vector<PlayerStateGearData> known;
    for (const auto& gear : _system.MutableState().gearData)
        if (!_system.IsUnknownGear(gear.gearAssetId)) known.push_back(gear);
    return known;
}

// A missing gear and one of an unknown model both come back as a default-constructed value.
PlayerStateGearData PlayerStateGearHandlers::GetSpecificGear(const std::string& id) const {
    const auto* found = OwnedWithId(_system.MutableState(), id);
    return !found || _system.IsUnknownGear(found->gearAssetId) ? PlayerStateGearData{} : *found;
}

// Returns the gear as stored, with level 0 raised to 1. Each addition publishes EquipmentObtained,
// and legendary or epic gear a second event, so one epic item sends two.
PlayerStateGearData PlayerStateGearHandlers::AddGearData(PlayerStateGearData gearData) {
    if (gearData.gearLevel == 0) gearData.gearLevel = 1;
    _system.MutableState().gearData.push_back(gearData);
    _system.MarkDirty();
    _questTrackingPublisher->Publish({QuestEvent::EquipmentObtained, 1, 0});
    const auto rarity = GearItemHelper::FromStringToEnumRarity(gearData.gearRarity);
    if (rarity == GearRarityType::Legendary) _questTrackingPublisher->Publish({QuestEvent::LegendaryEquipmentObtained, 1, 0});
    if (rarity == GearRarityType::Epic) _questTrackingPublisher->Publish({QuestEvent::ExcellentEquipmentObtained, 1, 0});
    return gearData;
}

// Removes at most one gear, the first that matches, and empties its slot if it was worn. The
// record is marked even when nothing matched.
template <typename Match>
void PlayerStateGearHandlers::RemoveFirst(Match match) {
    auto& state = _system.MutableState();
    const auto found = std::find_if(state.gearData.begin(), state.gearData.end(), match);
    if (found != state.gearData.end()) {
        // Copied because erase invalidates the iterator, while the type and id are still needed
        // for the slot.
        const auto removed = *found;
        state.gearData.erase(found);
        auto* slot = SlotOf(state, GearItemHelper::FromStringToEnumGearType(removed.gearType));
        // The slot may hold another gear of the same type, which must stay equipped.
        if (slot && *slot == removed.id) *slot = "none";
    }
    _system.MarkDirty();
}

// Matches by model, so with several copies only the first in the list goes.
void PlayerStateGearHandlers::RemoveBananaGunData(const std::string& gearAssetId) {
    RemoveFirst([&](const PlayerStateGearData& g) { return g.gearAssetId == gearAssetId; });
}

void PlayerStateGearHandlers::RemoveGearData(const std::string& gearId) {
    RemoveFirst([&](const PlayerStateGearData& g) { return g.id == gearId; });
}

// Only the id is taken from the argument; the stored level is what gets raised by one.
void PlayerStateGearHandlers::UpdateGearLevel(const PlayerStateGearData& gearData) {
    if (auto* found = OwnedWithId(_system.MutableState(), gearData.id)) ++found->gearLevel;
    _system.MarkDirty();
}

void PlayerStateGearHandlers::ResetGearLevel(const PlayerStateGearData& gearData) {
    if (auto* found = OwnedWithId(_system.MutableState(), gearData.id)) found->gearLevel = 1;
    _system.MarkDirty();
}

// Empty optional means the type has no slot, whereas "none" means nothing visible is worn.
std::optional<std::string> PlayerStateGearHandlers::GetEquippedGearId(GearType gearType) const {
    const auto* slot = SlotOf(_system.MutableState(), gearType);
    if (!slot) return std::nullopt;
    // A slot that holds a gear out of sight reads empty; the slot itself is left as stored.
    const auto* worn = OwnedWithId(_system.MutableState(), *slot);
    if (worn && _system.IsUnknownGear(worn->gearAssetId)) return std::string("none");
    return *slot;
}

// Null means nothing visible is worn or the type has no slot. A slot naming a gear that is not in
// the list gives a default-constructed one instead. The pointer may refer into the gear list, so
// use it before gear is added or removed.
const PlayerStateGearData* PlayerStateGearHandlers::GetEquippedGear(GearType gearType) const {
    // Static, so that the returned pointer outlives the call.
    static const PlayerStateGearData notOwned{};
    const auto* slot = SlotOf(_system.MutableState(), gearType);
    if (!slot) return nullptr;
    const auto* worn = OwnedWithId(_system.MutableState(), *slot);
    if (worn && _system.IsUnknownGear(worn->gearAssetId)) return nullptr;
    if (slot->empty() || *slot == "none") return nullptr;
    return worn ? worn : &notOwned;
}

// The value is stored as a gear id: lookups compare the slot with the id of owned gear, not with
// its gearAssetId. Ownership is not checked here.
void PlayerStateGearHandlers::UpdateEquippedGearId(GearType gearType, const std::string& newAssetId) {
    if (auto* slot = SlotOf(_system.MutableState(), gearType)) *slot = newAssetId;
    _system.MarkDirty();
}

// Picks among the weapons of known models. If there are none, it adds a common bananagun with a
// fresh id, so this call can change the record and publish a quest event.
PlayerStateGearData PlayerStateGearHandlers::GetRandomWeapon() {
    std::vector<PlayerStateGearData> weapons;
    for (const auto& gear : GetGearData())
        if (GearItemHelper::FromStringToEnumGearType(gear.gearType) == GearType::Weapon) weapons.push_back(gear);
    if (!weapons.empty()) {
        SystemRandomSource random;
        return weapons[static_cast<size_t>(random.NextInt(0, static_cast<int32_t>(weapons.size())))];
    }
    return AddGearData({platform::Guid::NewGuid().ToString(), "bananagun", "common", "Weapon", "plant", 1, true, 0});
}

PlayerStateAddGearDataResponse PlayerStateGearHandlers::Invoke(const PlayerStateAddGearDataRequest& request) {
    AddGearData(request.gearData);
    return {};
}

PlayerStateRemoveGearDataResponse PlayerStateGearHandlers::Invoke(const PlayerStateRemoveGearDataRequest& request) {
    RemoveGearData(request.gearData.id);
    return {};
}

PlayerStateUpdateEquippedGearResponse PlayerStateGearHandlers::Invoke(const PlayerStateUpdateEquippedGearRequest& request) {
    UpdateEquippedGearId(request.gearType, request.newGearId);
    return {};
}

// A gear type without a slot is answered with an empty string.
PlayerStateGetEquippedGearIdResponse PlayerStateGearHandlers::Invoke(const PlayerStateGetEquippedGearIdRequest& request) {
    return {GetEquippedGearId(request.gearType).value_or("")};
}

PlayerStateGetSpecificGearResponse PlayerStateGearHandlers::Invoke(const PlayerStateGetSpecificGearRequest& request) {
    return {GetSpecificGear(request.id)};
}

PlayerStateGetRandomGearResponse PlayerStateGearHandlers::Invoke(const PlayerStateGetRandomGearRequest&) {
    return {GetRandomWeapon()};
}

PlayerStateGetAllGearsResponse PlayerStateGearHandlers::Invoke(const PlayerStateGetAllGearsRequest&) {
    return {GetGearData()};
}

}  // namespace quorvex

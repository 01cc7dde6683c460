/*
 * Builds a 16-segment prize wheel out of the run's inventory and levels up what the arrows land
 * on. Initialize has to come first, because building the wheel and paying out both read the live
 * inventory through a borrowed pointer. GetAllPowerupsToChoose rebuilds the segment list, and
 * GetAllPowerupSprites then walks that same list, so icons follow whatever order it has at that
 * moment. The weapon's icons, name and descriptions come from SetWeaponData, which has to run
 * before the weapon's segments are drawn or paid out.
 */
#include "Level/Powerups/LuckyChest/LuckyChestSystem.h"

#include <algorithm>
#include <utility>

#include "platform/Exceptions.h"

#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"
#include "Level/Powerups/PowerupConfiguration.h"
#include "Level/Weapons/WeaponComponentBase.h"
#include "Utils/GearItemHelper.h"
#include "Utils/IRandomSource.h"
#include "Utils/ListExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Actives and passives at levels 1 and 2 are offered as they are; an active at this level is
// offered as its evolution instead.
constexpr int32_t kMaximumWheelLevel = 3;

bool IsOfferedLevel(int32_t level) { return level == 1 || level == 2; }

}  // namespace

LuckyChestSystem::LuckyChestSystem(Dependencies dependencies) : _dependencies(std::move(dependencies)) {}

void LuckyChestSystem::Initialize() {
    // Keeps the address, not a copy, so level changes made by the power-up system show up here at
    // once.
    _inventoryPowerupData = &_dependencies.playerPowerupSystem->GetInventoryPowerupList();
}

std::vector<InventoryPowerupData>& LuckyChestSystem::Inventory() const {
    if (!_inventoryPowerupData)
        throw platform::InvalidOperationException("LuckyChestSystem: The inventory is read only between Initialize and CleanUp.");
    return *_inventoryPowerupData;
}

int32_t LuckyChestSystem::GetNumberOfArrows() {
    const auto roll = static_cast<float>(_dependencies.randomSource->NextInt(0, 100));
    const auto& chances = *_dependencies.dropChancesConfiguration;
    // The chances are stacked into bands, two arrows first. With chances of 20 and 10, a roll of
    // 25 misses the first band, falls below 30 and gives three arrows; a roll of 60 gives one.
    if (roll <= chances.doublePowerupChance) return 2;
    if (roll <= chances.doublePowerupChance + chances.threePowerupChance) return 3;
    return 1;
}

bool LuckyChestSystem::CanAddPowerup(PowerupId powerupId, int32_t powerupLevel) const {
    // The level doubles as the cap on copies: a level 2 power-up may sit on the wheel at most
    // twice.
    return std::count(_powerupIds.begin(), _powerupIds.end(), powerupId) < powerupLevel;
}

bool LuckyChestSystem::AddToWheel(const InventoryPowerupData& entry) {
    const auto full = [this] { return _powerupIds.size() >= static_cast<size_t>(WHEEL_SEGMENTS); };
    // Level 0 marks the evolution candidates made in GetAllPowerupsToChoose. One gets a single
    // segment, and none if the inventory already holds that evolution at level 2 or higher.
    if (entry.powerupLevel == 0) {
        const auto& inventory = Inventory();
        const bool taken = std::any_of(inventory.begin(), inventory.end(), [&](const InventoryPowerupData& held) {
            return held.powerupId == entry.powerupId && held.powerupLevel >= 2;
        });
        const bool listed = std::find(_powerupIds.begin(), _powerupIds.end(), entry.powerupId) != _powerupIds.end();
        if (!taken && !listed) _powerupIds.push_back(entry.powerupId);
        return full();
    }
    // Passes and cap work against each other. Level 1 has two passes but a cap of one copy, so the
    // second adds nothing; level 2 has one pass under a cap of two. Either way an id not yet
    // listed gets one segment.
    for (int32_t pass = 0; pass < kMaximumWheelLevel - entry.powerupLevel; ++pass) {
        if (CanAddPowerup(entry.powerupId, entry.powerupLevel)) _powerupIds.push_back(entry.powerupId);
        if (full()) return true;
    }
    return false;
}

std::vector<PowerupId>& LuckyChestSystem::GetAllPowerupsToChoose(int32_t numberOfArrows) {
    _powerupIds.clear();
    std::vector<InventoryPowerupData> actives;
    std::vector<InventoryPowerupData> passives;
    const auto& rules = _dependencies.powerupConfiguration->powerupRulesDict;
    for (const auto& entry : Inventory()) {
        if (entry.powerupType == PowerupType::Active && IsOfferedLevel(entry.powerupLevel)) actives.push_back(entry);
        else if (entry.powerupType == PowerupType::Passive && IsOfferedLevel(entry.powerupLevel)) passives.push_back(entry);
        else if (entry.powerupType == PowerupType::Active && entry.powerupLevel == kMaximumWheelLevel && !entry.isEvolution) {
            // Keys and Values are read as parallel lists: the index of the first rule naming this
            // active also gives the evolution's id. An active without a rule adds nothing.
            const auto& values = rules.Values();
            const auto rule = std::find_if(values.begin(), values.end(),
                                           [&](const RuleData& r) { return r.activePowerupId == entry.powerupId; });
            if (rule != values.end())
                actives.push_back({rules.Keys()[rule - values.begin()], PowerupType::Evolution, 0, true, 0});
        }
    }

    auto& random = *_dependencies.randomSource;
    // Actives and evolution candidates go first, so passives get only the segments left over.
    // Shuffling each group decides at random who gets in when there are more candidates than
    // segments. A full wheel returns at once, with no coins and no final shuffle.
    for (auto* group : {&actives, &passives}) {
        ListExtension::Shuffle(*group, random);
        for (const auto& entry : *group)
            if (AddToWheel(entry)) return _powerupIds;
    }

    // Three power-ups A, B, C become A B C A B C A B, and coins fill the other eight segments. The
    // copy keeps the cycle length fixed while the list grows, and the empty check keeps the modulo
    // from dividing by zero.
    if (numberOfArrows == 1 && !_powerupIds.empty()) {
        const std::vector<PowerupId> copy = _powerupIds;
        for (size_t k = 0; _powerupIds.size() < static_cast<size_t>(ONE_ARROW_POWERUP_SEGMENTS); ++k)
            _powerupIds.push_back(copy[k % copy.size()]);
    }
    while (_powerupIds.size() < static_cast<size_t>(WHEEL_SEGMENTS)) _powerupIds.push_back(PowerupId::Coin);
    // Spreads the coins among the power-ups, which until here all stand in front of them.
    ListExtension::Shuffle(_powerupIds, random);
    return _powerupIds;
}

std::vector<platform::ObjectRef<platform::Sprite>> LuckyChestSystem::GetAllPowerupSprites() {
    std::vector<platform::ObjectRef<platform::Sprite>> sprites;
    const auto& definitions = _dependencies.powerupConfiguration->powerupDefinitionsDict;
    for (const PowerupId id : _powerupIds) {
        // A skipped id moves later icons forward, so an icon's position equals its segment index
        // only while every id before it has a definition.
        if (!definitions.ContainsKey(id)) continue;
        if (id == PowerupId::WeaponActivePowerup) sprites.push_back(_activePowerupSprite);
        else if (id == PowerupId::WeaponEvolutionPowerup) sprites.push_back(_evoPowerupSprite);
        else sprites.push_back(definitions.At(id).powerupSprite);
    }
    return sprites;
}

void LuckyChestSystem::IncreasePowerupLevel(PowerupId powerupId) {
    _dependencies.playerPowerupSystem->UpdatePowerup(powerupId, 1);
}

void LuckyChestSystem::SetWeaponData(const WeaponPowerupData& weaponPowerupData, platform::ObjectRef<platform::Sprite> sprite,
                                     platform::ObjectRef<platform::Sprite> evoSprite, const std::string& weaponAssetId,
                                     const std::string& weaponRarity) {
    _activePowerupSprite = std::move(sprite);
    _evoPowerupSprite = std::move(evoSprite);
    _weaponAssetId = weaponAssetId;
    _weaponRarity = weaponRarity;
    // Only the values are kept, so their order matters: DescribeWeaponPowerup turns position k
    // back into the PowerupLevel with value k.
    _weaponDescriptionKeys = weaponPowerupData.descriptionLocalizationKeys.Values();
}

PowerupData LuckyChestSystem::DescribeWeaponPowerup(PowerupId powerupId) const {
    const bool evolution = powerupId == PowerupId::WeaponEvolutionPowerup;
    PowerupData data;
    data.powerupType = evolution ? PowerupType::Evolution : PowerupType::Active;
    data.powerupSprite = evolution ? _evoPowerupSprite : _activePowerupSprite;
    for (size_t k = 0; k < _weaponDescriptionKeys.size(); ++k)
        data.powerupDescriptionLocXKeys.Set(static_cast<PowerupLevel>(k), _weaponDescriptionKeys[k]);
    // The banana is never registered as the level's weapon: its segment is named by nothing
    // rather than looked up under an empty id, which would end the level.
    if (_weaponAssetId.empty()) {
        GameLogger::LogWarning("[LuckyChestSystem] No weapon registered for the weapon power-up; it has no name");
        return data;
    }
    data.powerupNameLocXKey =
        GearItemHelper::GetTitleKeyForGear(_dependencies.gearDataSource->GetData(_weaponAssetId), _weaponRarity, "");
    return data;
}

LuckyChestWonPowerups LuckyChestSystem::GetPowerupsData(const std::vector<PowerupId>& wheelPowerups,
                                                        const std::vector<int32_t>& wonPowerups) {
    LuckyChestWonPowerups won;
    auto& inventory = Inventory();
    const auto& definitions = _dependencies.powerupConfiguration->powerupDefinitionsDict;
    // Walks the inventory rather than the won segments, so a won id without an inventory entry
    // gives nothing. Indexing and asking for size() again each round keep the walk valid even if a
    // level-up makes the vector grow.
    for (size_t e = 0; e < inventory.size(); ++e) {
        const PowerupId id = inventory[e].powerupId;
        // Two won segments with the same id level it up twice and give two entries, each holding
        // the level read right after its own step.
        for (const int32_t w : wonPowerups) {
            if (w < 0 || static_cast<size_t>(w) >= wheelPowerups.size() || wheelPowerups[w] != id) continue;
            // A pack's level-up would apply the pack; the overlay credits a won coin segment its own amount.
            if (inventory[e].powerupType != PowerupType::Pack) IncreasePowerupLevel(id);
            const bool weapon = id == PowerupId::WeaponActivePowerup || id == PowerupId::WeaponEvolutionPowerup;
            won.powerups.push_back(weapon ? DescribeWeaponPowerup(id) : definitions.At(id));
            won.levels.push_back(inventory[e].powerupLevel);
            won.ids.push_back(id);
        }
    }
    return won;
}

}  // namespace quorvex

/*
 * Holds the wheel's state between building it and paying out: the current segment list, a borrowed
 * view of the inventory and the weapon's presentation data. The segment list is handed out by
 * reference and stays valid after CleanUp, which drops only the inventory pointer. Calls that need
 * the inventory go through one checked accessor, so using them outside Initialize and CleanUp
 * throws instead of reading a null pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Gear/GearData.h"
#include "Data/Powerups/InventoryPowerupData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"

namespace quorvex {

class IPlayerPowerupSystem;
class IRandomSource;
class LuckyChestDropChancesConfiguration;
class PowerupConfiguration;

class LuckyChestSystem final : public ILuckyChestSystem {
public:
    static constexpr int32_t WHEEL_SEGMENTS = 16;
    // A one-arrow wheel repeats its power-ups up to this many segments.
    static constexpr int32_t ONE_ARROW_POWERUP_SEGMENTS = 8;

    using GearDataSource = IDataCollectionSource<std::string, GearData>;

    // Passed by value and moved into the system, which shares ownership of every service for as
    // long as it lives.
    struct Dependencies {
        std::shared_ptr<const LuckyChestDropChancesConfiguration> dropChancesConfiguration;
        std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
        std::shared_ptr<const PowerupConfiguration> powerupConfiguration;
        std::shared_ptr<const LuckyChestWheelConfiguration> luckyChestWheelConfiguration;
        std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
        std::shared_ptr<GearDataSource> gearDataSource;
        // The arrow roll and both shuffles.
        std::shared_ptr<IRandomSource> randomSource;
    };

    explicit LuckyChestSystem(Dependencies dependencies);

    void Initialize() override;
    int32_t GetNumberOfArrows() override;
    std::vector<PowerupId>& GetAllPowerupsToChoose(int32_t numberOfArrows) override;
    std::vector<platform::ObjectRef<platform::Sprite>> GetAllPowerupSprites() override;
    std::shared_ptr<const LuckyChestWheelConfiguration> GetLuckyChestWheelConfiguration() override {
        return _dependencies.luckyChestWheelConfiguration;
    }
    std::shared_ptr<const ChapterConfiguration> GetChapterConfiguration() override {
        return _dependencies.chapterConfiguration;
    }
    void IncreasePowerupLevel(PowerupId powerupId) override;
    void SetWeaponData(const WeaponPowerupData& weaponPowerupData, platform::ObjectRef<platform::Sprite> sprite,
                       platform::ObjectRef<platform::Sprite> evoSprite, const std::string& weaponAssetId,
                       const std::string& weaponRarity) override;
    LuckyChestWonPowerups GetPowerupsData(const std::vector<PowerupId>& wheelPowerups,
                                          const std::vector<int32_t>& wonPowerups) override;
    void CleanUp() override { _inventoryPowerupData = nullptr; }

private:
    // Const, yet it returns a mutable reference: the vector belongs to the power-up system, and
    // only the pointer is part of this object.
    std::vector<InventoryPowerupData>& Inventory() const;
    // Puts the entry's segments on the wheel; true once the wheel is full.
    bool AddToWheel(const InventoryPowerupData& entry);
    // Compares the copies already in _powerupIds with the level, so its answer changes as the
    // wheel fills.
    bool CanAddPowerup(PowerupId powerupId, int32_t powerupLevel) const;
    PowerupData DescribeWeaponPowerup(PowerupId powerupId) const;

    Dependencies _dependencies;
    // Not owned. The list it points to has to outlive the span from Initialize to CleanUp.
    std::vector<InventoryPowerupData>* _inventoryPowerupData = nullptr;
    // Cleared and refilled by each GetAllPowerupsToChoose, which also changes the contents behind
    // a reference returned earlier.
    std::vector<PowerupId> _powerupIds;
    platform::ObjectRef<platform::Sprite> _activePowerupSprite;
    platform::ObjectRef<platform::Sprite> _evoPowerupSprite;
    std::string _weaponAssetId;
    std::string _weaponRarity;
    // The index is the PowerupLevel value the text belongs to.
    std::vector<std::string> _weaponDescriptionKeys;
};

}  // namespace quorvex

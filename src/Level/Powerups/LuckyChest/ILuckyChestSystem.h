#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Powerups/PowerupData.h"
#include "Data/Powerups/PowerupId.h"

namespace quorvex {

class ChapterConfiguration;
class LuckyChestWheelConfiguration;
struct WeaponPowerupData;

// What a stopped wheel gave: one entry per won segment, in inventory order.
struct LuckyChestWonPowerups {
    std::vector<PowerupData> powerups;
    // Each power-up's run level after its level-up; packs stay at 0.
    std::vector<int32_t> levels;
    std::vector<PowerupId> ids;
};

// The logic behind the lucky chest's prize wheel: the arrow count, the 16 segments built from the
// run's power-ups, their icons, and the level-ups of the segments the arrows stop on.
class ILuckyChestSystem {
public:
    virtual ~ILuckyChestSystem() = default;
    // Takes the power-up system's inventory, read live until CleanUp.
    virtual void Initialize() = 0;
    // 1, 2 or 3.
    virtual int32_t GetNumberOfArrows() = 0;
    // The system's own wheel list: reordering it in place reorders the segments.
    virtual std::vector<PowerupId>& GetAllPowerupsToChoose(int32_t numberOfArrows) = 0;
    // One icon per segment of the current wheel list that has a definition, in its order.
    virtual std::vector<platform::ObjectRef<platform::Sprite>> GetAllPowerupSprites() = 0;
    virtual std::shared_ptr<const LuckyChestWheelConfiguration> GetLuckyChestWheelConfiguration() = 0;
    virtual std::shared_ptr<const ChapterConfiguration> GetChapterConfiguration() = 0;
    // One level-up step of the power-up through the power-up system.
    virtual void IncreasePowerupLevel(PowerupId powerupId) = 0;
    virtual void SetWeaponData(const WeaponPowerupData& weaponPowerupData, platform::ObjectRef<platform::Sprite> sprite,
                               platform::ObjectRef<platform::Sprite> evoSprite, const std::string& weaponAssetId,
                               const std::string& weaponRarity) = 0;
    // Levels up the power-ups of the won segment indexes and describes them; indexes outside the
    // wheel give nothing.
    virtual LuckyChestWonPowerups GetPowerupsData(const std::vector<PowerupId>& wheelPowerups,
                                                  const std::vector<int32_t>& wonPowerups) = 0;
    // Forgets the inventory.
    virtual void CleanUp() = 0;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Data/Gear/GearRarityType.h"
#include "Data/ResourceType.h"
#include "Game/PlayerState/IPlayerWallet.h"

namespace quorvex {

// Finds the wallet of every resource the profile counts.
class IPlayerInventorySystem {
public:
    virtual ~IPlayerInventorySystem() = default;

    // An empty identifier matches the first wallet of the type.
    virtual std::shared_ptr<IPlayerWallet> GetWallet(ResourceType walletType, const std::string& identifier = {}) = 0;
    virtual std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(GearRarityType rarity) = 0;
    virtual std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(std::string_view rarityString) = 0;
    virtual int64_t GetTotalGearDuplicatesAmount() = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex

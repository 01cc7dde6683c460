#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Utils/GearItemHelper.h"

namespace fakes {

// The wallets a test hands the code, by type, and the gear duplicates by rarity name. A wallet
// asked for that it does not hold is made by `make` when set; else it answers null, or throws
// when `strict` (the code should never ask for it). Wallet is the test's own wallet class.
template <typename Wallet = quorvex::IPlayerWallet>
class Inventory : public quorvex::IPlayerInventorySystem {
public:
    std::map<quorvex::ResourceType, std::shared_ptr<Wallet>> wallets;
    std::map<std::string, std::shared_ptr<Wallet>, std::less<>> duplicates;
    std::function<std::shared_ptr<Wallet>(quorvex::ResourceType, const std::string& identifier)> make;
    bool strict = false;

    // The wallet of that type, made on first use.
    Wallet& Of(quorvex::ResourceType type, const std::string& identifier = {}) {
        auto wallet = Find(type, identifier);
        if (!wallet) throw std::logic_error("the test holds no such wallet");
        return *wallet;
    }

    std::shared_ptr<quorvex::IPlayerWallet> GetWallet(quorvex::ResourceType type, const std::string& identifier = {}) override {
        auto wallet = Find(type, identifier);
        if (!wallet && strict) throw std::logic_error("the code asked for a wallet it should not need");
        return wallet;
    }
    std::shared_ptr<quorvex::IPlayerWallet> GetGearDuplicateWallet(quorvex::GearRarityType rarity) override {
        return GetWallet(quorvex::ResourceType::GearDuplicates, quorvex::GearItemHelper::FromEnumToStringRarity(rarity));
    }
    std::shared_ptr<quorvex::IPlayerWallet> GetGearDuplicateWallet(std::string_view rarity) override {
        return GetWallet(quorvex::ResourceType::GearDuplicates, std::string(rarity));
    }
    int64_t GetTotalGearDuplicatesAmount() override {
        int64_t total = 0;
        for (const auto& [rarity, wallet] : duplicates) total += wallet->GetTotalAmount();
        return total;
    }
    void Dispose() override {}

private:
    std::shared_ptr<Wallet> Find(quorvex::ResourceType type, const std::string& identifier) {
        const bool duplicate = type == quorvex::ResourceType::GearDuplicates && !duplicates.empty();
        if (duplicate) {
            // An empty identifier matches the first wallet of the type.
            auto found = identifier.empty() ? duplicates.begin() : duplicates.find(identifier);
            if (found != duplicates.end()) return found->second;
        } else if (auto found = wallets.find(type); found != wallets.end()) {
            return found->second;
        }
        if (!make) return nullptr;
        auto made = make(type, identifier);
        if (made) wallets[type] = made;
        return made;
    }
};

}  // namespace fakes

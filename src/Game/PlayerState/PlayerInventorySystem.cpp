/*
 * Builds one wallet per stored resource from the player's profile, answers balance and transaction
 * requests from them, and copies changed totals back into the profile. A transaction changes a
 * wallet; the currency message that follows reaches HandleWalletUpdated, which sends quest
 * progress, writes the totals and then announces the update. The constructor fills the wallet list
 * before it subscribes, since that handler looks wallets up by type. Requests may add wallets to
 * the list or take them out while the system runs.
 */
#include "Game/PlayerState/PlayerInventorySystem.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Exceptions.h"

#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr int64_t LARGEST = std::numeric_limits<int64_t>::max();

// HandleWalletUpdated ignores changes to any type outside this list, so a wallet added later with
// another type is not written to the profile from here.
constexpr std::array PLAYER_STATE_RESOURCES{
    ResourceType::Coins,        ResourceType::Gems,          ResourceType::Energy,         ResourceType::Experience,
    ResourceType::Remnant,      ResourceType::QuestToken,    ResourceType::GearDuplicates, ResourceType::ReviveTokens,
    ResourceType::SilverKeycard, ResourceType::GoldenKeycard,
};

// The order counts: HandleWalletUpdated passes the duplicate totals on by position, so moving an
// entry would file an amount under another rarity.
constexpr std::array RARITIES{GearRarityType::Common, GearRarityType::Uncommon,  GearRarityType::Rare,
                              GearRarityType::Epic,   GearRarityType::Legendary, GearRarityType::Mythical};

}  // namespace

// The gearDuplicates field carries no rarity in its name but supplies the Common amount. The order
// of the pairs becomes the order of the wallet list, which decides what Find returns for an empty
// identifier.
PlayerInventorySystem::ProfileAmounts PlayerInventorySystem::AmountsIn(const PlayerState& state) {
    return {{{
                {ResourceType::Coins, state.coins},
                {ResourceType::Gems, state.gems},
                {ResourceType::Energy, state.energy},
                {ResourceType::Experience, state.experience},
                {ResourceType::Remnant, state.remnant},
                {ResourceType::QuestToken, state.questTokens},
                {ResourceType::ReviveTokens, state.reviveTokens},
                {ResourceType::SilverKeycard, state.silverCrateKeys},
                {ResourceType::GoldenKeycard, state.goldCrateKeys},
            }},
            {{
                {GearRarityType::Common, state.gearDuplicates},
                {GearRarityType::Uncommon, state.uncommonGearDuplicates},
                {GearRarityType::Rare, state.rareGearDuplicates},
                {GearRarityType::Epic, state.epicGearDuplicates},
                {GearRarityType::Legendary, state.legendaryGearDuplicates},
                {GearRarityType::Mythical, state.mythicalGearDuplicates},
            }}};
}

PlayerInventorySystem::PlayerInventorySystem(PlayerInventorySystemDependencies dependencies)
    : _deps(std::move(dependencies)) {
    const ProfileAmounts amounts = AmountsIn(_deps.fetchPlayerState->Invoke(FetchPlayerStateRequest{}).state);
    for (const auto& [type, amount] : amounts.plain)
        _wallets.push_back(std::make_shared<PlayerWallet>(amount, type, _deps.currencyChangedPublisher, "", nullptr,
                                                          type == ResourceType::Energy ? ENERGY_MAX_AMOUNT : LARGEST));
    // These six share one resource type, so the rarity name is what tells them apart.
    for (const auto& [rarity, amount] : amounts.duplicates)
        _wallets.push_back(
            std::make_shared<PlayerWallet>(amount, ResourceType::GearDuplicates, _deps.currencyChangedPublisher,
                                           GearItemHelper::FromEnumToStringRarity(rarity), nullptr, LARGEST));
    // The callback holds a bare this, so it must not run once the system is destroyed; Dispose
    // ends the subscription.
    _subscription = _deps.currencyChangedSubscriber->Subscribe(
        [this](const CurrencyChangedMessage& message) { HandleWalletUpdated(message); });
}

// An empty identifier matches the first wallet of the type: asking for GearDuplicates without a
// rarity gives the Common wallet while it is in the list. Returns null when nothing matches.
std::shared_ptr<PlayerWallet> PlayerInventorySystem::Find(ResourceType walletType, const std::string& identifier) const {
    for (const auto& wallet : _wallets)
        if (wallet->WalletType() == walletType && (identifier.empty() || wallet->Identifier() == identifier)) return wallet;
    return nullptr;
}

// Unlike Find it raises on an unknown wallet, so callers can use the result without a null check.
std::shared_ptr<IPlayerWallet> PlayerInventorySystem::GetWallet(ResourceType walletType, const std::string& identifier) {
    if (auto wallet = Find(walletType, identifier)) return wallet;
    throw platform::ArgumentOutOfRangeException(
        "walletType", "Unknown wallet type requested: (" + ToString(walletType) + ", " + identifier + ")");
}

std::shared_ptr<IPlayerWallet> PlayerInventorySystem::GetGearDuplicateWallet(GearRarityType rarity) {
    return GetWallet(ResourceType::GearDuplicates, GearItemHelper::FromEnumToStringRarity(rarity));
}

std::shared_ptr<IPlayerWallet> PlayerInventorySystem::GetGearDuplicateWallet(std::string_view rarityString) {
    return GetGearDuplicateWallet(GearItemHelper::FromStringToEnumRarity(rarityString));
}

// A rarity whose wallet is gone counts as zero instead of raising. With 3 Common, 2 Rare and none
// of the others the result is 5.
int64_t PlayerInventorySystem::GetTotalGearDuplicatesAmount() {
    int64_t total = 0;
    for (const auto rarity : RARITIES)
        if (auto wallet = Find(ResourceType::GearDuplicates, GearItemHelper::FromEnumToStringRarity(rarity)))
            total += wallet->GetTotalAmount();
    return total;
}

int64_t PlayerInventorySystem::TotalOf(ResourceType type, const std::string& identifier) {
    return GetWallet(type, identifier)->GetTotalAmount();
}

CurrencyBalanceResponse PlayerInventorySystem::Invoke(const CurrencyBalanceRequest& request) {
    const auto wallet = GetWallet(request.wallet, request.identifier);
    return {wallet->WalletType(), wallet->GetTotalAmount(), wallet->GetVisibleAmount()};
}

// Amounts are signed: adding is accepted here without a balance check, while spending 30 arrives
// as -30 and needs HasAmount(30). A refusal leaves the wallet untouched.
CurrencyBeginTransactionResponse PlayerInventorySystem::Invoke(const CurrencyBeginTransactionRequest& request) {
    const auto wallet = GetWallet(request.wallet, request.identifier);
    const auto amount = request.details.amount;
    // The negation of the smallest amount does not exist; no total can cover it.
    const bool affordable = amount >= 0 || (amount != std::numeric_limits<int64_t>::min() && wallet->HasAmount(-amount));
    if (!affordable) return {false, nullptr};
    // Only a deferred transaction returns a handle. An immediate one succeeds with a null handle,
    // so the flag, not the handle, tells the outcome.
    if (request.deferred) return {true, wallet->BeginTransaction(request.details)};
    wallet->PerformTransactionImmediate(request.details);
    return {true, nullptr};
}

void PlayerInventorySystem::AddWallet(int64_t initialAmount, ResourceType type, const std::string& identifier,
                                      IPlayerWallet::OverflowHandler onOverflow, int64_t maxAmount) {
    // A second add for the same wallet only raises its count: the amount, overflow handler and cap
    // passed this time are dropped, and no message goes out.
    if (auto existing = Find(type, identifier)) {
        existing->SetInstancesCount(existing->GetInstancesCount() + 1);
        return;
    }
    _wallets.push_back(std::make_shared<PlayerWallet>(initialAmount, type, _deps.currencyChangedPublisher, identifier,
                                                      std::move(onOverflow), maxAmount));
    // Sent after the wallet is in the list, so a listener can already look it up.
    _deps.walletAddedPublisher->Publish(PlayerWalletAddedMessage{type, identifier});
}

AddPlayerWalletResponse PlayerInventorySystem::Invoke(const AddPlayerWalletRequest& request) {
    AddWallet(request.initialAmount, request.type, request.identifier, request.OnOverflow, request.maxAmount);
    return {};
}

RemovePlayerWalletResponse PlayerInventorySystem::Invoke(const RemovePlayerWalletRequest& request) {
    const auto wallet = Find(request.type, request.identifier);
    if (!wallet) {
        GameLogger::LogWarning("[PlayerInventorySystem] Can't find wallet of type " + ToString(request.type) + ".");
        return {false};
    }
    // Counts down and drops the wallet only at zero: from a count of 2 the first call leaves it in
    // place and the second removes it. Both return true.
    wallet->SetInstancesCount(wallet->GetInstancesCount() - 1);
    if (wallet->GetInstancesCount() <= 0) std::erase(_wallets, wallet);
    return {true};
}

// Only the Logic phase passes, so the other phases of a change neither add quest progress nor
// write to the profile a second time.
void PlayerInventorySystem::HandleWalletUpdated(const CurrencyChangedMessage& message) {
    if (std::find(PLAYER_STATE_RESOURCES.begin(), PLAYER_STATE_RESOURCES.end(), message.wallet) ==
            PLAYER_STATE_RESOURCES.end() ||
        message.updatePhase != PlayerWalletUpdate::Logic)
        return;
    using QuestEvent = QuestTrackingMessage::QuestEventType;
    if (message.wallet == ResourceType::Coins && message.delta > 0)
        _deps.questTrackingPublisher->Publish({QuestEvent::CoinsEarned, message.delta, 0});
    if (message.wallet == ResourceType::Gems && message.delta > 0)
        _deps.questTrackingPublisher->Publish({QuestEvent::GemsEarned, message.delta, 0});
    // Spent gems are reported as a positive number: a delta of -50 is sent as 50.
    if (message.wallet == ResourceType::Gems && message.delta < 0)
        _deps.questTrackingPublisher->Publish({QuestEvent::GemsSpent, -message.delta, 0});
    _deps.incrementLifetime->Invoke(PlayerStateIncrementLifetimeRequest{message.wallet, message.delta});

    PlayerStateUpdateWalletsRequest update;
    update.coinAmount = TotalOf(ResourceType::Coins);
    // The wallet has changed already: without an allowance the stored one stays and the rest is written.
    bool reverted = false;
    try {
        if (_deps.revertToAllowance) {
            // The flag is set only after the call returns, so a raised exception leaves it false
            // and the stored allowance is read below.
            update.coinsInAllowance = _deps.revertToAllowance("default", ResourceType::Coins, update.coinAmount);
            reverted = true;
        }
    } catch (const platform::Exception& exception) {
        GameLogger::LogException(exception);
    }
    if (!reverted)
        update.coinsInAllowance = _deps.fetchPlayerState->Invoke(FetchPlayerStateRequest{}).state.coinsInAllowance;
    update.gemsAmount = TotalOf(ResourceType::Gems);
    update.energyAmount = TotalOf(ResourceType::Energy);
    update.experienceAmount = TotalOf(ResourceType::Experience);
    update.remnantAmount = TotalOf(ResourceType::Remnant);
    update.questTokensAmount = TotalOf(ResourceType::QuestToken);
    update.gearDuplicatesAmount = GetTotalGearDuplicatesAmount();
    update.reviveTokensAmount = TotalOf(ResourceType::ReviveTokens);
    update.silverCrateKeysAmount = TotalOf(ResourceType::SilverKeycard);
    update.goldCrateKeysAmount = TotalOf(ResourceType::GoldenKeycard);
    _deps.updateWallets->Invoke(update);

    if (message.wallet == ResourceType::GearDuplicates) {
        int64_t counts[RARITIES.size()] = {};
        for (size_t i = 0; i < RARITIES.size(); ++i)
            if (auto wallet = Find(ResourceType::GearDuplicates, GearItemHelper::FromEnumToStringRarity(RARITIES[i])))
                counts[i] = wallet->GetTotalAmount();
        _deps.updateAllGearDuplicates->Invoke(
            PlayerStateUpdateAllGearDuplicatesRequest{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]});
    }
    // Comes after the write requests so that listeners who read the profile find the new amounts.
    _deps.resourcesUpdatedPublisher->Publish(PlayerStateResourcesUpdatedMessage{});
}

}  // namespace quorvex

/*
 * Declares the object that holds the player's wallets, with the bundle of publishers and handlers
 * it needs. Direct calls and message requests work on the same wallet list, so a wallet added by
 * request can be fetched through GetWallet. Changes come back through the currency subscription,
 * which the constructor opens and Dispose closes. The amounts read from a profile are laid out by
 * a static function that needs no inventory.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/Decimal.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Resources.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// An aggregate filled by position where the inventory is made, so a member added or moved here has
// to change there too.
struct PlayerInventorySystemDependencies {
    // Each wallet gets this publisher, and the subscriber below listens for the same message.
    std::shared_ptr<platform::IPublisher<CurrencyChangedMessage>> currencyChangedPublisher;
    std::shared_ptr<platform::ISubscriber<CurrencyChangedMessage>> currencyChangedSubscriber;
    std::shared_ptr<platform::IPublisher<PlayerWalletAddedMessage>> walletAddedPublisher;
    std::shared_ptr<platform::IPublisher<PlayerStateResourcesUpdatedMessage>> resourcesUpdatedPublisher;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
    // Read once for the starting amounts, and again whenever a coin allowance can't be worked out.
    std::shared_ptr<platform::IRequestHandler<FetchPlayerStateRequest, FetchPlayerStateResponse>> fetchPlayerState;
    std::shared_ptr<platform::IRequestHandler<PlayerStateIncrementLifetimeRequest, PlayerStateIncrementLifetimeResponse>>
        incrementLifetime;
    std::shared_ptr<platform::IRequestHandler<PlayerStateUpdateWalletsRequest, PlayerStateUpdateWalletsResponse>>
        updateWallets;
    // Called only when the changed wallet is a gear-duplicate one.
    std::shared_ptr<
        platform::IRequestHandler<PlayerStateUpdateAllGearDuplicatesRequest, PlayerStateUpdateAllGearDuplicatesResponse>>
        updateAllGearDuplicates;
    // The resource converter's coin amount expressed in the named allowance; raises when it has none.
    std::function<platform::Decimal(const std::string& allowance, ResourceType type, int64_t amount)> revertToAllowance;
};

// Owns the wallets, answers the currency requests and writes every logical change back into the
// profile.
class PlayerInventorySystem final
    : public IPlayerInventorySystem,
      public platform::IDisposable,
      public platform::IRequestHandler<CurrencyBalanceRequest, CurrencyBalanceResponse>,
      public platform::IRequestHandler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>,
      public platform::IRequestHandler<AddPlayerWalletRequest, AddPlayerWalletResponse>,
      public platform::IRequestHandler<RemovePlayerWalletRequest, RemovePlayerWalletResponse> {
public:
    // Applies to the energy wallet made from the profile; a wallet added by request brings its own
    // cap.
    static constexpr int64_t ENERGY_MAX_AMOUNT = 10000;

    explicit PlayerInventorySystem(PlayerInventorySystemDependencies dependencies);

    // What a profile holds of each wallet the inventory makes from it, in the order it makes them:
    // the plain resources, then the gear duplicates by rarity.
    struct ProfileAmounts {
        // The sizes have to match the lists in AmountsIn: with a pair too few the code still
        // compiles, and the constructor makes a wallet from a zeroed pair.
        std::array<std::pair<ResourceType, int64_t>, 9> plain;
        std::array<std::pair<GearRarityType, int64_t>, 6> duplicates;
    };
    static ProfileAmounts AmountsIn(const PlayerState& state);

    std::shared_ptr<IPlayerWallet> GetWallet(ResourceType walletType, const std::string& identifier = {}) override;
    std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(GearRarityType rarity) override;
    std::shared_ptr<IPlayerWallet> GetGearDuplicateWallet(std::string_view rarityString) override;
    int64_t GetTotalGearDuplicatesAmount() override;
    // The wallets stay usable afterwards, but their changes are no longer written to the profile.
    void Dispose() override { _subscription.Dispose(); }

    CurrencyBalanceResponse Invoke(const CurrencyBalanceRequest& request) override;
    CurrencyBeginTransactionResponse Invoke(const CurrencyBeginTransactionRequest& request) override;
    AddPlayerWalletResponse Invoke(const AddPlayerWalletRequest& request) override;
    RemovePlayerWalletResponse Invoke(const RemovePlayerWalletRequest& request) override;

private:
    std::shared_ptr<PlayerWallet> Find(ResourceType walletType, const std::string& identifier) const;
    void AddWallet(int64_t initialAmount, ResourceType type, const std::string& identifier,
                   IPlayerWallet::OverflowHandler onOverflow, int64_t maxAmount);
    void HandleWalletUpdated(const CurrencyChangedMessage& message);
    int64_t TotalOf(ResourceType type, const std::string& identifier = {});

    PlayerInventorySystemDependencies _deps;
    // Order matters, because a lookup without an identifier takes the first wallet of its type.
    std::vector<std::shared_ptr<PlayerWallet>> _wallets;
    // Declared last and so destroyed first, before the wallets and dependencies.
    platform::Subscription _subscription;
};

}  // namespace quorvex

/*
 * Declares the system behind two evolve skill tracks, with the isSmallSkill flag choosing the
 * track in nearly every call. How far each track has come is not a member here: it is read and
 * written through the four get and set handlers. The purchase flag and the tooltip selection are
 * plain members, so they start afresh with each instance. Skill data comes from the configuration
 * object, while payment goes through a wallet chosen by the same flag as the currency.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

#include "Data/GearConfigs/EvolveConfiguration.h"
#include "Data/ResourceType.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

class EvolveSystem final : public IEvolveSystem {
public:
    using GetSmallIndexHandler =
        platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedSkillRequest, PlayerStateGetCurrentEvolveUnlockedSkillResponse>;
    using SetSmallIndexHandler =
        platform::IRequestHandler<PlayerStateSetCurrentEvolveUnlockedSkillRequest, PlayerStateSetCurrentEvolveUnlockedSkillResponse>;
    using GetBigIndexHandler = platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                         PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;
    using SetBigIndexHandler = platform::IRequestHandler<PlayerStateSetCurrentEvolveUnlockedBigSkillRequest,
                                                         PlayerStateSetCurrentEvolveUnlockedBigSkillResponse>;

    // The four index handlers have four different types, so mixing up a getter with a setter, or
    // small with big, does not compile.
    EvolveSystem(platform::ObjectRef<EvolveConfiguration> configuration, std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                 std::shared_ptr<IPlayerInventorySystem> playerInventorySystem,
                 std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher,
                 std::shared_ptr<GetSmallIndexHandler> getSmallIndex, std::shared_ptr<SetSmallIndexHandler> setSmallIndex,
                 std::shared_ptr<GetBigIndexHandler> getBigIndex, std::shared_ptr<SetBigIndexHandler> setBigIndex);

    std::optional<BaseEvolveData> GetBaseEvolveConfigEntry(int32_t skillIndex, bool isSmallSkill) override;
    std::optional<SmallSkillsData> GetSmallSkillEntry(int32_t skillIndex) override;
    std::optional<BigSkillsData> GetBigSkillEntry(int32_t skillIndex) override;
    int32_t GetEvolveConfigCount(bool isSmallSkill) override;
    int32_t GetCurrentSmallSkillIndex() override;
    int32_t GetCurrentBigSkillIndex() override;
    void SetCurrentSmallSkillIndex(int32_t newIndex) override;
    void SetCurrentBigSkillIndex(int32_t newIndex) override;
    bool CanAffordSkill(int32_t skillIndex, bool isSmallSkill) override;
    bool HasRequiredLevel(int32_t skillIndex, bool isSmallSkill) override;
    platform::Task<bool> PurchaseSkill(int32_t skillIndex, bool isSmallSkill, platform::CancellationToken token) override;
    int32_t GetSkillPrice(int32_t skillIndex, bool isSmallSkill) override;
    int32_t GetRequiredLevel(int32_t skillIndex, bool isSmallSkill) override;
    bool IsSkillMaxedOut(bool isSmallSkill) override;
    bool IsCurrentlyPurchasing() override { return _isPurchaseInProgress; }
    // A direct assignment, not a counter: after two overlapping calls with true, a single false
    // clears the flag.
    void SetPurchaseInProgress(bool inProgress) override { _isPurchaseInProgress = inProgress; }
    void SetCurrentTooltipContext(bool isSmallSkill) override;
    bool GetCurrentTooltipIsSmallSkill() override { return _currentTooltipIsSmallSkill; }
    // Returns the stored copy, not a fresh read of the track. Call SetCurrentTooltipContext first,
    // and again when the track has moved on.
    int32_t GetCurrentTooltipSkillIndex() override { return _currentTooltipSkillIndex; }

    // What a track's skills are paid in: small skills in coins, big ones in remnants.
    static ResourceType CurrencyOf(bool isSmallSkill) { return isSmallSkill ? ResourceType::Coins : ResourceType::Remnant; }

private:
    // Returns a plain bool and takes no token, so it runs through without a suspension point,
    // unlike the awaited PurchaseSkill.
    bool PurchaseNow(int32_t skillIndex, bool isSmallSkill);
    // Asks the handler-backed getter each time and caches nothing. With three small skills and one
    // big skill bought, true gives 3 and false gives 1.
    int32_t CurrentIndex(bool isSmallSkill) { return isSmallSkill ? GetCurrentSmallSkillIndex() : GetCurrentBigSkillIndex(); }
    std::shared_ptr<IPlayerWallet> WalletOf(bool isSmallSkill);

    platform::ObjectRef<EvolveConfiguration> _configuration;
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<IPlayerInventorySystem> _playerInventorySystem;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> _questTrackingPublisher;
    std::shared_ptr<GetSmallIndexHandler> _getSmallIndex;
    std::shared_ptr<SetSmallIndexHandler> _setSmallIndex;
    std::shared_ptr<GetBigIndexHandler> _getBigIndex;
    std::shared_ptr<SetBigIndexHandler> _setBigIndex;
    bool _isPurchaseInProgress = false;
    // Until a context is set, the tooltip getters answer with the big track and skill 0.
    bool _currentTooltipIsSmallSkill = false;
    int32_t _currentTooltipSkillIndex = 0;
};

}  // namespace quorvex

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "platform/compat/DateTime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/AnyMap.h"
#include "Data/PlayerRecords/SavedDailyCaseRewardData.h"
#include "Data/Resources/IResourceGroup.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

class ShopPurchaseButtonComponent;

// What the store's daily-case events say of the case's stored reward.
AnyMap DailyCaseRewardProperties(int32_t caseIndex, const SavedDailyCaseRewardData& record);

// The store's logic: the daily shop with its special slot, crates opened by ad, keycard or gems,
// coin packs for gems, and the grants and presentations of what the store gives. What must
// survive a restart lives in the player profile.
class IStoreSystem {
public:
    using Grant = std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap>;
    using TokenTask = std::function<platform::Task<>(platform::CancellationToken)>;
    // Pack index (0-2) -> (coin allowance value, gem cost).
    using GemPackAllowanceValue = std::function<std::pair<int64_t, int32_t>(int32_t)>;

    virtual ~IStoreSystem() = default;

    // Data case 0 (and any value outside 1-5) is the special slot's reward, which has no cost.
    virtual std::pair<std::string, std::optional<std::string>> GetDailyCaseData(int32_t index) = 0;
    virtual Grant DispenseResources(const std::shared_ptr<IResourceGroup>& resourceGroup) = 0;
    virtual Grant DispenseResources(const std::string& resourceString) = 0;
    // The parsed and converted group of a reward or price text; null, and logged with what it pays
    // for, when the text does not read. Built before anything is charged for it.
    virtual std::shared_ptr<IResourceGroup> PrepareResources(const std::string& resourceString, const std::string& purpose) = 0;
    virtual platform::Task<> PresentRewards(std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen,
                                            bool isHudShowing, std::shared_ptr<IResourceHudScreen> resourceScreen,
                                            std::shared_ptr<IResourceGroup> convertedResourceGroup,
                                            std::shared_ptr<IResourceLocatorsController> resourceLocators,
                                            CompleteHandleMap completeHandles, IRewardViewSystem::BadgesTask showBadgesTask,
                                            IRewardViewSystem::BadgesTask hideBadgesTask,
                                            platform::CancellationToken cancellationToken) = 0;
    // True when the crate-ad counters were reset.
    virtual bool CheckAndResetCrateAdsIfNeeded() = 0;
    virtual void CheckAndResetDailyShopIfNeeded() = 0;
    virtual void GenerateAndSaveDailyCaseRewards() = 0;
    virtual void ResetDailyShop() = 0;
    // Null when the slot has no saved reward or its gear is not on the device.
    virtual std::shared_ptr<IResourceGroup> BuildDailyCaseResourceGroup(int32_t caseIndex) = 0;
    virtual bool ShouldShowDailyCase1Exclaimer() = 0;
    virtual bool ShouldShowStoreButtonExclaimer() = 0;
    virtual std::string GetDailyCaseTitle(const std::shared_ptr<IResourceGroup>& rewardGroup) = 0;
    // (amount, isCoins) of a paid slot 1-5.
    virtual std::pair<int32_t, bool> GetDailyCaseCostInfo(int32_t caseIndex) = 0;
    // The timer start is DateTime::MinValue while none runs.
    virtual std::pair<int32_t, platform::DateTime> GetSpecialSlotState() = 0;
    virtual void ScheduleGoldChestNotification() = 0;
    virtual platform::Task<bool> TryProcessCrateOpeningWithAd(bool isGoldenCrate, platform::CancellationToken cancellationToken) = 0;
    virtual bool TryProcessCrateOpeningWithKey(bool isGoldenCrate) = 0;
    virtual bool ProcessCrateOpeningWithGems(int32_t gemsCost) = 0;
    virtual void TrackCrateOpened() = 0;
    virtual platform::Task<bool> ProcessSpecialSlotWithAd(platform::CancellationToken cancellationToken) = 0;
    // (success, granted group, handles); nothing is spent on failure.
    virtual std::tuple<bool, std::shared_ptr<IResourceGroup>, CompleteHandleMap> TryProcessCoinsTransaction(int64_t gemsCost,
                                                                                                          int64_t coinAllowanceValue) = 0;
    // Both empty when the slot was already bought, its price cannot be paid or its reward cannot be rebuilt.
    virtual Grant ProcessDailyCaseReward(int32_t caseIndex, bool hasCost) = 0;
    virtual void InitializeShopPurchaseButtons(std::span<ShopPurchaseButtonComponent* const> coinButtons) = 0;
    virtual void UpdateCoinPurchaseButtonsVisuals(const GemPackAllowanceValue& getGemPackAllowanceValue) = 0;
    virtual void StartAdResetPolling(TokenTask pollAdResetTimerTask, TokenTask updateShopRefreshTimerTask,
                                     platform::CancellationToken cancellationToken) = 0;
    virtual void StopAdResetPolling() = 0;
};

}  // namespace quorvex

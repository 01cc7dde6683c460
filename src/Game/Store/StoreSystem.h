/*
 * Declares the store's one concrete class, which serves daily cases, crates, coin purchases, the
 * special slot and reward presentation behind IStoreSystem. Its collaborators arrive together in
 * one Dependencies value, which the object keeps in _deps, so clocks, data sources, message
 * handlers and the random source can all be substituted from outside. Work that has to wait, such
 * as showing an ad or presenting rewards, returns a platform::Task and takes a cancellation token,
 * while the other calls return directly. Besides _deps, the instance holds its coin buttons, a
 * cancellation source for polling and a set of texts.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/IAdSystemRequests.h"
#include "Data/Gear/GearData.h"
#include "Data/PlayerRecords/SavedDailyCaseRewardData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "Data/ResourcesLocalizationConfiguration.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/Store/IStoreSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Notifications.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Resource/Formatting.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Widgets/ShopPurchaseButtonComponent.h"
#include "Utils/IRandomSource.h"

namespace quorvex {

class StoreSystem final : public IStoreSystem {
public:
    // Shortens the shared pointer to a request handler, so each message dependency below reads as
    // its request and response pair.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    static constexpr int32_t DAILY_CASE_COUNT = 6;
    // One day in milliseconds: 24 * 60 * 60 * 1000. The 64-bit type matters for multiples, since
    // 25 periods are already 2,160,000,000, past the 32-bit maximum of 2,147,483,647.
    static constexpr int64_t PERIOD_MS = 86'400'000;
    static constexpr int32_t MAX_DUPLICATE_GEAR_DRAWS = 10;
    // In seconds, unlike PERIOD_MS: 300 here is five minutes, or 300,000 ms. Convert before
    // comparing it with a millisecond value.
    static constexpr double SPECIAL_SLOT_COOLDOWN_SECONDS = 300;
    static constexpr int32_t MIN_NOTIFICATION_DELAY_SECONDS = 61;
    // A pointer to a literal, so == against another const char* compares addresses; wrap one side
    // in std::string to compare the text.
    static constexpr const char* GOLD_CHEST_NOTIFICATION_ID = "gold_chest_ready";

    // An aggregate: positional initialisers follow the declaration order, so a field inserted in
    // the middle shifts the later ones. A shared pointer that is left out is null.
    struct Dependencies {
        std::shared_ptr<IBusySpinnerSystem> busySpinner;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalytics;
        std::shared_ptr<IRewardViewSystem> rewardView;
        std::shared_ptr<IPlayerStateSystem> playerState;
        std::shared_ptr<IResourceConverterSystem> converter;
        std::shared_ptr<IResourceParserSystem> parser;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localization;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> dispense;
        std::shared_ptr<IDataSource<GameGlobalData>> globalData;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTracking;
        std::shared_ptr<ITimeSystem> timeSystem;
        Handler<GameAnalyticsRequest, GameAnalyticsResponse> analytics;
        std::shared_ptr<IAdSystemRequests> ads;
        std::shared_ptr<IAssetBundleService> bundles;
        std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearData;
        std::shared_ptr<IDataCollectionSource<std::string, RandomRewardDistributionData>> distributions;
        Handler<LocalNotificationOSRequest, LocalNotificationOSResponse> notifications;
        std::shared_ptr<IPlayerInventorySystem> inventory;
        Handler<ResourceFormatRequest, ResourceFormatResponse> format;
        // Held by value, while the other members are shared pointers, so an assignment to this
        // member in one Dependencies object does not reach another.
        ResourcesLocalizationConfiguration resourcesLocalization;
        // The engine's global generator: the shuffle and the daily-case amounts draw from it.
        std::shared_ptr<IRandomSource> random;
    };

    // Takes the struct by value, so a caller that is done with it can move it in without touching
    // the reference counts. The explicit keyword stops a Dependencies value from turning silently
    // into a StoreSystem.
    explicit StoreSystem(Dependencies dependencies);
    ~StoreSystem() override;

    // The second element may be absent, so test it before dereferencing.
    std::pair<std::string, std::optional<std::string>> GetDailyCaseData(int32_t index) override;
    Grant DispenseResources(const std::shared_ptr<IResourceGroup>& resourceGroup) override;
    std::shared_ptr<IResourceGroup> PrepareResources(const std::string& resourceString, const std::string& purpose) override;
    Grant DispenseResources(const std::string& resourceString) override;
    // The screens, handles and token come by value because a suspended coroutine outlives the
    // calling expression: its frame keeps its own copies, where a reference could dangle after the
    // first suspension.
    platform::Task<> PresentRewards(std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen, bool isHudShowing,
                                    std::shared_ptr<IResourceHudScreen> resourceScreen,
                                    std::shared_ptr<IResourceGroup> convertedResourceGroup,
                                    std::shared_ptr<IResourceLocatorsController> resourceLocators, CompleteHandleMap completeHandles,
                                    IRewardViewSystem::BadgesTask showBadgesTask, IRewardViewSystem::BadgesTask hideBadgesTask,
                                    platform::CancellationToken cancellationToken) override;
    bool CheckAndResetCrateAdsIfNeeded() override;
    void CheckAndResetDailyShopIfNeeded() override;
    void GenerateAndSaveDailyCaseRewards() override;
    void ResetDailyShop() override;
    std::shared_ptr<IResourceGroup> BuildDailyCaseResourceGroup(int32_t caseIndex) override;
    bool ShouldShowDailyCase1Exclaimer() override;
    bool ShouldShowStoreButtonExclaimer() override;
    std::string GetDailyCaseTitle(const std::shared_ptr<IResourceGroup>& rewardGroup) override;
    std::pair<int32_t, bool> GetDailyCaseCostInfo(int32_t caseIndex) override;
    std::pair<int32_t, platform::DateTime> GetSpecialSlotState() override;
    void ScheduleGoldChestNotification() override;
    // Gives a Task<bool>, so the outcome is known only once the task has been awaited; the key and
    // gem variants below answer at once.
    platform::Task<bool> TryProcessCrateOpeningWithAd(bool isGoldenCrate, platform::CancellationToken cancellationToken) override;
    bool TryProcessCrateOpeningWithKey(bool isGoldenCrate) override;
    // The cost is 32-bit here but 64-bit in TryProcessCoinsTransaction, so a cost above
    // 2,147,483,647 would be narrowed on its way into this call.
    bool ProcessCrateOpeningWithGems(int32_t gemsCost) override;
    void TrackCrateOpened() override;
    platform::Task<bool> ProcessSpecialSlotWithAd(platform::CancellationToken cancellationToken) override;
    std::tuple<bool, std::shared_ptr<IResourceGroup>, CompleteHandleMap> TryProcessCoinsTransaction(int64_t gemsCost,
                                                                                                  int64_t coinAllowanceValue) override;
    Grant ProcessDailyCaseReward(int32_t caseIndex, bool hasCost) override;
    // The span only views the caller's array and must not be kept after the call;
    // _coinPurchaseButtons stores ObjectRef values instead. The const applies to the pointers, so
    // the buttons themselves can still be changed.
    void InitializeShopPurchaseButtons(std::span<ShopPurchaseButtonComponent* const> coinButtons) override;
    void UpdateCoinPurchaseButtonsVisuals(const GemPackAllowanceValue& getGemPackAllowanceValue) override;
    void StartAdResetPolling(TokenTask pollAdResetTimerTask, TokenTask updateShopRefreshTimerTask,
                             platform::CancellationToken cancellationToken) override;
    void StopAdResetPolling() override;

private:
    int64_t StoreNow() const;
    // Returns a value, so assigning to a field of the result changes that copy and not what the
    // data source holds.
    GameGlobalData Global() const;
    void Report(const std::string& eventName, AnyMap properties);
    std::string Localize(const std::string& key) const;
    // The data case shown by a paid slot; the slot's own number when no order is stored.
    int32_t DataCaseOfSlot(int32_t caseIndex, bool logMissingOrder);
    std::shared_ptr<IResourceItem> FirstConvertedItem(const std::string& resourceString, const std::string& purpose);
    void ReportTextOnce(const std::string& purpose, const std::string& resourceString, const std::string& fault);
    // Null, logged, for a cost text that does not read or asks less than nothing.
    std::shared_ptr<IResourceItem> DailyCaseCost(const std::string& costText);
    // The slot and the data case are separate numbers, linked by DataCaseOfSlot, and swapping the
    // two arguments would still compile. The id list is a mutable reference, so one list passed
    // through several draws can carry ids from one to the next. The result may be empty.
    std::optional<SavedDailyCaseRewardData> DrawDailyCaseRecord(int32_t slot, int32_t dataCase, std::vector<std::string>& usedAssetIds);
    SavedDailyCaseRewardData RecordOf(const std::shared_ptr<IResourceItem>& item);
    // Plays a rewarded ad behind the busy spinner; none when no ad is loaded.
    platform::Task<std::optional<AdResponse>> ShowRewardedAd(platform::CancellationToken cancellationToken);
    void ReportResourcesIn(const std::shared_ptr<IResourceGroup>& group, const std::string& source, const std::string& rewardSyntax);

    // Holds shared ownership of the collaborators, which therefore live at least as long as this
    // object unless a pointer is reset.
    Dependencies _deps;
    std::map<std::string, platform::ObjectRef<ShopPurchaseButtonComponent>> _coinPurchaseButtons;
    // Empty in a new instance, so code has to check that a source exists before cancelling through
    // it.
    std::optional<platform::CancellationTokenSource> _pollTimerCts;
    // Belongs to the instance, so a new StoreSystem starts with no remembered texts. A set holds
    // each text once, and the result of insert tells whether it was new.
    std::set<std::string> _reportedTexts;
};

}  // namespace quorvex

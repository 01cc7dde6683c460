#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Data/AnyMap.h"
#include "Data/HapticFeedbackData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Root.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"

namespace platform {
class IRemoteConfigService;
}

namespace quorvex {

class DailyCaseComponent;
class IGameManager;
class IPlayerInventorySystem;
class IPlayerStateSystem;
class IScreenSystem;
class IStoreSystem;
class ITimeSystem;
class IResourceGroup;
class StoreScreen;

// The hub's store page: the coin packs, the silver and golden crates (by key, gems or ad), the
// daily cases with their special slot, the refresh and ad timers, and the van beside the store.
class HubStorePage final : public IHubPage {
public:
    // What the page reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IScreenSystem> gameScreenSystem;
        std::shared_ptr<IStoreSystem> storeSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IPlayerInventorySystem> playerInventorySystem;
        std::shared_ptr<ITimeSystem> timeSystem;
        std::shared_ptr<IDataSource<GameGlobalData>> globalData;
        // Its reachability check tells the store whether an action that needs the network may run.
        std::shared_ptr<platform::IRemoteConfigService> remoteConfigService;
        HubPageHandler<UIRootRequest, UIRootResponse> uiRootHandler;
        HubPageHandler<UICameraRequest, UICameraResponse> cameraRequestHandler;
        HubPageHandler<LocalizedStringRequest, LocalizedStringResponse> localizedStringHandler;
        HubPageHandler<HapticServiceActivateRequest, HapticServiceActivateResponse> hapticFeedbackHandler;
        HubPageHandler<PlaySoundRequest, PlaySoundResponse> soundHandler;
        HubPageHandler<GameAnalyticsRequest, GameAnalyticsResponse> analyticsHandler;
        HubPageHandler<ResourcePresentRequest, ResourcePresentResponse> resourcePresentHandler;
    };

    // Both are the hub state's own and outlive the page.
    HubStorePage(Dependencies dependencies, IHubPageHost& host);

    platform::Task<> Enter(ActiveScreen prevScreen, platform::CancellationToken token) override;
    platform::Task<> PrepareForOutroAnimation(ActiveScreen nextScreen, platform::CancellationToken token);
    platform::Task<> Leave(ActiveScreen nextScreen, platform::CancellationToken token) override {
        return PrepareForOutroAnimation(nextScreen, std::move(token));
    }
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) override;
    platform::Task<> HideStoreAndShowVan(platform::ObjectRef<StoreScreen> screenToHide, platform::CancellationToken token);
    platform::Task<> ShowStoreAndHideVan(platform::ObjectRef<StoreScreen> screenToShow, platform::CancellationToken token);
    platform::Task<> ShowVanOutline(platform::ObjectRef<StoreScreen> storeScreen, platform::CancellationToken token);
    platform::Task<> HideVanOutline(platform::ObjectRef<StoreScreen> storeScreen, platform::CancellationToken token);
    platform::Task<> ProcessCoinsPurchase(int32_t coinsPackIndex, platform::CancellationToken token);
    void InitializeShopPurchaseButtons();
    platform::Task<> ProcessCrateOpeningWithAd(bool isGoldenCrate, platform::CancellationToken token);
    platform::Task<> ProcessCrateOpeningWithKey(bool isGoldenCrate, platform::CancellationToken token);
    platform::Task<> ProcessCrateOpeningWithGems(std::shared_ptr<IResourceGroup> reward, platform::CancellationToken token);
    // The next crate's reward, built before its price is taken; null (denied) when it does not read.
    std::shared_ptr<IResourceGroup> PrepareCrateReward(bool isGoldenCrate);
    // The remote-configuration client's reachability check, asked on a worker thread.
    platform::Task<bool> HasInternet();
    // True, with the offline feedback shown, when there is no connection.
    platform::Task<bool> TryShowOfflineFlyText(int32_t newPos, platform::CancellationToken token);
    platform::Task<bool> TryShowOfflineFlytextForCrates(bool isGoldenCrate, platform::CancellationToken token);
    static int32_t GetFlytextPositionForDailyCases(int32_t caseIndex);
    platform::Task<> OpenCrate(bool isGoldenCrate, std::shared_ptr<IResourceGroup> reward, platform::CancellationToken token);
    platform::Vector2 GetUIClickPosition();
    void UpdateCrateUI();
    platform::Task<> PollAdResetTimer(platform::CancellationToken token);
    platform::Task<> UpdateShopRefreshTimer(platform::CancellationToken token);
    void UpdateRefreshTimerDisplay();
    void UpdateDailyCase1ExclaimerState();
    void InitializeSpecialSlot(platform::CancellationToken token);
    void UpdateDailyCaseTitle(DailyCaseComponent* dailyCaseComponent, const std::shared_ptr<IResourceGroup>& rewardGroup);
    void OnSpecialSlotTimerCompleted();
    platform::Task<> ProcessSpecialSlotReward(platform::CancellationToken token);
    platform::Task<> ProcessSpecialSlotWithAd(int32_t caseIndex, platform::CancellationToken token);
    platform::Task<> GiveDailySlotReward(int32_t caseIndex, bool hasCost, platform::CancellationToken token);
    void InitializeDailyCases(platform::CancellationToken token);
    platform::Task<> PrepareDailyCaseToOpen(platform::ObjectRef<DailyCaseComponent> dailyCaseComponent,
                                            std::shared_ptr<IResourceGroup> rewardGroup, platform::CancellationToken token);


    // Null while the page is not shown.
    StoreScreen* screen() const;
    // A screen made elsewhere stands for the page's own until the page is entered.
    void SetScreen(platform::ObjectRef<StoreScreen> screen) { _storeScreen = screen; }

private:
    enum class StoreFeedback { NotEnoughGems, NotEnoughKeys, AdNotAvailable, Offline };
    platform::Task<bool> ProcessSilverCrateKeyButton(platform::CancellationToken token);
    void OpenDailyCase(const std::string& inputButtonName);
    platform::Task<> BuyDailyCase(std::string inputButtonName, platform::CancellationToken token);
    platform::Task<> PresentDailySlotReward(int32_t caseIndex, bool hasCost, std::pair<std::shared_ptr<IResourceGroup>, CompleteHandleMap> grant,
                                            platform::CancellationToken token);
    platform::Task<> PresentStoreRewards(std::shared_ptr<IResourceGroup> group, CompleteHandleMap handles, platform::CancellationToken token);
    void ShowDailyCaseReward(DailyCaseComponent* component, const std::shared_ptr<IResourceGroup>& group);
    DailyCaseComponent* SpecialSlot() const;
    // Started without waiting at the tap's x and the given y, with ActionDenied left to the caller.
    void PlayStoreFeedback(StoreFeedback feedback, int32_t y, const char* label);
    void GiveHaptic(HapticFeedbackData::ActionsUsingHaptic action);
    void PlayStoreSound(const std::string& id);
    void ReportStoreEvent(const std::string& eventName, AnyMap properties);
    void ReportDailyCaseOpened(int32_t caseIndex);

    const Dependencies _deps;
    IHubPageHost& _host;
    platform::ObjectRef<StoreScreen> _storeScreen;
    // The token of the page's own work: its timers, openings and feedback texts.
    platform::CancellationToken _storePageToken;
};

}  // namespace quorvex

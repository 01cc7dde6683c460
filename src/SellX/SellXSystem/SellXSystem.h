#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"

#include "Contracts/ISellXProxyService.h"
#include "Messages/RemoteX/ConfigApplied.h"
#include "DataSource/SellX/ISellXStateSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCampaignFactory.h"
#include "SellX/SellXSystem/SellXEventFactory.h"
#include "SellX/SellXSystem/SellXTriggerFactory.h"

namespace quorvex {

// The live-ops engine: keeps the running campaigns by name, rebuilds them whenever a live-ops
// document is applied, runs their lifecycles and transitions for the screens, and saves their
// records at the end of every frame in which something changed.
class SellXSystem final : public ISellXSystem, public ISellXStateDirtyReceiver, public platform::IDisposable {
public:
    struct Dependencies {
        std::shared_ptr<ISellXStateSystem> sellXStateSystem;
        platform::ISubscriber<SellXConfigAppliedMessage>* sellXConfigAppliedSubscriber = nullptr;
        std::shared_ptr<SellXTimeHandler> timeHandler;
        std::shared_ptr<SellXAnalyticsHandler> analyticsHandler;
        platform::ISubscriber<ResourceTriggerConsumedMessage>* resourceTriggerConsumedSubscriber = nullptr;
        std::shared_ptr<SellXChapterWonTrigger::LiveChapterHandler> liveChapterHandler;
        std::shared_ptr<SellXLifetimePublisher> lifetimePublisher;
        std::shared_ptr<IAssetService> assetService;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<ISellXProxyService> proxyService;
        // The app's version as the game-version triggers compare it ("1.4.2").
        std::string appVersion;
    };

    explicit SellXSystem(Dependencies dependencies);
    ~SellXSystem() override;
    SellXSystem(const SellXSystem&) = delete;
    SellXSystem& operator=(const SellXSystem&) = delete;

    void SetDirty() override { _stateDirty = true; }
    void SaveIfNeeded();
    void Dispose() override;
    void SyncCampaigns(const std::optional<SellXCampaigns>& campaigns, const std::vector<std::string>* unmodifiedCampaigns, bool isCacheData);

    void ProcessLifecycle(bool bypassEndCondition) override;
    bool HasPendingTransitions() override;
    const SellXCampaignMap& Campaigns() const override { return _campaigns; }
    platform::Task<> ProcessTransitions(PopupPlacement autoTriggerPlacementForStartedEvents, SellXReactionHandler handleSellXReaction,
                                        const SellXEventTypeFilter* eventTypeFilter, platform::CancellationToken cancellationToken) override;
    platform::Task<> ProcessTransitionsWhenTutorial(PopupPlacement autoTriggerPlacementForStartedEvents, SellXReactionHandler handleSellXReaction,
                                                    const SellXEventTypeFilter* eventTypeFilter,
                                                    platform::CancellationToken cancellationToken) override;
    platform::Task<> ProcessPlacement(PopupPlacement placement, const SellXEventFilter* eventFilter, SellXReactionHandler handleSellXReaction,
                                      platform::CancellationToken cancellationToken) override;
    SellXBadgeHandler GetBadgeHandler(const SellXEventScopeId& badgeId) override;
    platform::Task<> WaitForAvailableSellXEventsProcessing(const SellXEventTypeFilter* eventTypeSilentTransitions,
                                                           platform::CancellationToken cancellationToken) override;
    std::shared_ptr<SellXEvent> FindEvent(const SellXEventTypeFilter* typeFilter, const SellXEventLifecycleFilter* stateFilter,
                                          bool (*isKind)(const SellXEvent&)) override;

    using ISellXSystem::GetEvent;
    // The started campaign of the id's campaign name and its first event of the id's event name.
    std::shared_ptr<SellXEvent> GetEvent(const SellXEventScopeId& scopeId) const;
    // Over the started campaigns, the first event of that name; the search ends at the first match.
    std::shared_ptr<SellXEvent> GetEventByName(const std::string& eventName) const;
    std::vector<std::shared_ptr<SellXEvent>> GetEvents(const SellXEventTypeFilter* typeFilter = nullptr,
                                                       const SellXEventLifecycleFilter* stateFilter = nullptr) const;
    // Events of started campaigns whose configured kind text is typeText.
    std::vector<std::shared_ptr<SellXEvent>> GetEventsByType(const std::string& typeText, const SellXEventLifecycleFilter* stateFilter) const;
    // The badge context of the started event of that id; none otherwise.
    std::optional<std::string> GetBadgeContext(const SellXEventScopeId& scopeId) const;

private:
    void OnSellXConfigApplied(const SellXConfigAppliedMessage& message);
    void ReportCampaignException(const std::string& campaignName, const std::exception_ptr& error);
    platform::Task<> AutoSaveLoop(platform::CancellationToken token);

    std::shared_ptr<ISellXStateSystem> _sellXStateSystem;
    platform::ISubscriber<SellXConfigAppliedMessage>* _sellXConfigAppliedSubscriber;
    std::shared_ptr<SellXAnalyticsHandler> _analyticsHandler;
    SellXTriggerFactory _triggerFactory;
    SellXEventFactory _eventFactory;
    SellXCampaignFactory _campaignFactory;
    platform::CancellationTokenSource _disposeCts;
    SellXCampaignMap _campaigns;
    platform::Subscription _sellXConfigAppliedSubscription;
    bool _stateDirty = false;
    bool _disposed = false;
};

}  // namespace quorvex

/*
 * Declares the base class for configured events and the small provider through which templates can
 * end an event or read its analytics. The base owns the lifecycle, triggers, modules and asset
 * list, while subclasses supply content through protected hooks. An event is constructed, then
 * initialized once, then processed repeatedly; when a transition is pending, the caller runs
 * TriggerTransition to complete the start or end. The persistent state object is shared with the
 * campaign's record, so it survives the event object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "AssetManagement/AssetService.h"
#include "Data/AnyMap.h"
#include "Data/Assets/AssetLocation.h"
#include "Data/BadgePlacement.h"
#include "Data/SellXEventScopeId.h"
#include "DataSource/SellX/Models/SellXModels.h"
#include "DataSource/SellX/SellXStateRecords.h"
#include "SellX/Badges/BadgeView.h"
#include "SellX/SellXSystem/ISellXEventModule.h"
#include "SellX/SellXSystem/ISellXStateDirtyReceiver.h"
#include "SellX/SellXSystem/SellXEventReactions.h"
#include "SellX/SellXSystem/SellXHandlers.h"
#include "SellX/SellXSystem/Trigger/SellXTrigger.h"
#include "Shared/Templates/Contracts/EventData.h"
#include "Shared/Templates/Core/StateBag.h"
#include "Shared/Templates/Providers/ITemplateSellXEventProvider.h"

namespace quorvex {

// Only declared here, because the campaign's header includes this one.
class SellXCampaign;
class SellXEvent;

// The event's face towards its templates.
class TemplateSellXEventProvider final : public ITemplateSellXEventProvider {
public:
    // Stores just the address, so it can be built while the event is still under construction. The
    // provider is a member of that event and shares its lifetime.
    explicit TemplateSellXEventProvider(SellXEvent& event) : _event(&event) {}
    void EndEvent() override;
    std::map<std::string, nlohmann::json> GetEventAnalyticsProperties() override;

private:
    SellXEvent* _event;
};

// The running object of one configured event: waits for its triggers and assets, is started and
// ended by transitions that a screen runs, and keeps its persistent record up to date.
class SellXEvent : public std::enable_shared_from_this<SellXEvent> {
public:
    using Lifecycle = SellXEventState::LifecycleState;
    using Reaction = std::shared_ptr<ISellXEventReaction>;
    using Triggers = std::vector<std::unique_ptr<SellXTrigger>>;

    // State and time handler are required, since the event dereferences them without a check.
    // Campaign, asset service, dirty receiver, analytics handler and lifetime publisher may be
    // null; the matching feature is then skipped or falls back.
    struct CreationParameters {
        SellX_Event data;
        std::shared_ptr<SellXEventState> state;
        std::shared_ptr<SellXCampaign> campaign;
        std::shared_ptr<IAssetService> assetService;
        // Not owned, so it must outlive the event.
        ISellXStateDirtyReceiver* stateDirtyReceiver = nullptr;
        std::shared_ptr<SellXTimeHandler> timeHandler;
        std::shared_ptr<SellXAnalyticsHandler> analyticsHandler;
        std::shared_ptr<SellXLifetimePublisher> eventLifetimePublisher;
    };

    // ArgumentOutOfRangeException "Could not parse SellX event type " + text.
    explicit SellXEvent(CreationParameters parameters);
    virtual ~SellXEvent();
    SellXEvent(const SellXEvent&) = delete;
    SellXEvent& operator=(const SellXEvent&) = delete;

    // Once, by the factory, after the kind is built.
    void Initialize();

    const std::string& Name() const;
    // Empty once the campaign has been destroyed, so check the result before using it.
    std::shared_ptr<SellXCampaign> Owner() const { return _owner.lock(); }
    const std::string& CampaignName() const { return _campaignName; }
    SellXEventType EventType() const { return _eventType; }
    const SellX_Event& Data() const { return _data; }
    const std::shared_ptr<SellXEventState>& EventState() const { return _eventState; }
    const SellXEventScopeId& scopedId() const { return _scopeId; }
    // Read from the shared record on each call, so a change made directly on the record is seen at
    // once.
    Lifecycle LifecycleSate() const { return _eventState->lifecycle; }
    ITemplateSellXEventProvider& SellXEventProvider() { return _sellXEventProvider; }
    StateBag* GetCampaignStateBag() const;
    StateBag& GetEventStateBag() { return _stateBag; }
    std::string GetTemplateId() const { return _data.TemplateAssetId.value_or(""); }
    bool HasBadgeEnabled() const;
    bool showBadgeTimer() const { return _data.Badge && _data.Badge->ShowTimer; }
    bool CanHandleBadge() const { return LifecycleSate() == Lifecycle::Started; }
    // These are the two states that TriggerTransition acts on; in others it returns an empty
    // reaction.
    bool HasPendingTransitions() const { return LifecycleSate() == Lifecycle::WillStart || LifecycleSate() == Lifecycle::WillEnd; }
    // Returns the first module, in the order added, that is or derives from T, or null. The event
    // keeps ownership.
    template <class T>
    T* GetModule() const {
        for (const auto& module : _modules)
            if (auto* typed = dynamic_cast<T*>(module.get())) return typed;
        return nullptr;
    }
    virtual EventData GetEventData();
    const std::vector<AssetLocation>& EventAssets() const { return _eventAssets; }
    const Triggers& StartTriggers() const { return _startTriggers; }
    const Triggers& EndTriggers() const { return _endTriggers; }
    virtual platform::ObjectRef<quorvex::BadgeView> GetBadgeView() const { return _badgeView; }

    static BadgePlacement GetBadgePlacementType(const std::string& name);

    bool AreAllAssetsAvailable();
    bool AreAllAssetsInitialized() { return AreAllAssetsAvailable() && OnAreAllAssetsInitialized(); }
    bool TryInitializeAssets();
    platform::DateTime GetEndTime() const;
    bool shouldEnd();
    // Whether the event may be ended by force; open screens stop when it should end and may.
    bool CanBeForcedToEnd() { return canBeForcedToEnd(); }
    // Goes to WillEnd without asking shouldEnd or canBeForcedToEnd.
    void MarkEventForEnding() { EndEvent(Lifecycle::WillEnd); }
    // The caller picks the target: WillEnd leaves the end hooks to a transition, Ended closes the
    // event directly.
    void TryEndEvent(Lifecycle next) {
        if (shouldEnd()) EndEvent(next);
    }

    void ProcessEventLifecycle(bool bypassEndCondition);
    bool ForceEndEvent(const std::string& reason, bool bypassEventEndCondition);
    platform::Task<Reaction> TriggerTransition(platform::CancellationToken cancellationToken);
    platform::Task<Reaction> TriggerBadgeAction(std::string context, platform::CancellationToken cancellationToken);
    void UpdateData(SellX_Event data, std::shared_ptr<SellXEventState> state, Triggers startTriggers, Triggers endTriggers);
    void SetStartTriggers(Triggers triggers);
    void SetEndTriggers(Triggers triggers);
    virtual void Dispose();

    AnyMap GetAnalyticsProperties() const;
    virtual std::string badgeContext() = 0;

protected:
    // Called again after each configuration update with the asset list emptied, so an override
    // must register its assets anew.
    virtual void InitializeEventData(const SellX_Event& data) = 0;
    // Called when the listed assets are available locally, so an override can load from them.
    virtual void OnInitializeAssets() = 0;
    virtual void OnDispose() = 0;
    virtual platform::Task<Reaction> OnStart(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<Reaction> OnEnd(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<Reaction> OnBadge(std::string context, platform::CancellationToken cancellationToken) = 0;
    // Returning false protects a started event from ending when due and from ForceEndEvent, unless
    // the caller sets the bypass flag.
    virtual bool canBeForcedToEnd() { return true; }
    virtual void OnStartedUpdateData() {}
    // Returning false holds the event in PendingTrigger even when a start trigger would fire.
    virtual bool canTrigger() { return true; }
    // Polled while the event waits in PendingAssetsInitialization. An override should return true
    // once its loading is done; the default suits events with nothing to prepare.
    virtual bool OnAreAllAssetsInitialized() { return true; }
    // Runs at the end of each processing pass, whatever the state, including Ended.
    virtual void OnProcessLifecycle() {}

    void AddModule(std::unique_ptr<ISellXEventModule> module);
    void RegisterAndPreloadAsset(const AssetLocation& location);
    void MarkDirty();
    platform::DateTime Now() const { return SellXUtcNow(*_timeHandler); }
    // Cancelled when EndEvent runs; work started for this event can use it to stop.
    platform::CancellationToken EventToken() const { return _eventCts->Token(); }
    void ReportAnalytics(const std::string& eventName, AnyMap properties) const;

    std::shared_ptr<IAssetService> _assetService;
    std::shared_ptr<SellXTimeHandler> _timeHandler;
    std::shared_ptr<SellXAnalyticsHandler> _analyticsHandler;
    platform::ObjectRef<quorvex::BadgeView> _badgeView;

private:
    void InitializeEvent();
    void TryStartEvent();
    void StartEvent();
    void EndEvent(Lifecycle next);
    void OnEnded(const std::string& reason);
    void ReportStateChanged(Lifecycle lifecycle);
    void Publish(SellXEventLifetimeMessage::LifetimeEventType type);
    platform::Task<Reaction> Start(platform::CancellationToken cancellationToken);

    // Weak because the campaign owns its events; a shared pointer here would keep both alive
    // forever.
    std::weak_ptr<SellXCampaign> _owner;
    // Copied at construction, so logs and analytics can still name the campaign after it is gone.
    std::string _campaignName;
    SellX_Event _data;
    // Must stay declared before the state bag and the scope id, which are initialized from it.
    std::shared_ptr<SellXEventState> _eventState;
    StateBag _stateBag;
    ISellXStateDirtyReceiver* _stateDirtyReceiver;
    std::shared_ptr<SellXLifetimePublisher> _eventLifetimePublisher;
    TemplateSellXEventProvider _sellXEventProvider;
    std::vector<AssetLocation> _eventAssets;
    SellXEventScopeId _scopeId;
    Triggers _startTriggers;
    Triggers _endTriggers;
    std::unique_ptr<platform::CancellationTokenSource> _eventCts;
    std::vector<std::unique_ptr<ISellXEventModule>> _modules;
    SellXEventType _eventType{};
    bool _wasDisposed = false;
};

}  // namespace quorvex

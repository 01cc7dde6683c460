/*
 * Drives one event from waiting for a trigger, through loading and initializing assets, to
 * WillStart, Started, WillEnd and Ended. Regular processing advances the waiting states by
 * polling, but it stops at WillStart and WillEnd; those are completed by TriggerTransition, which
 * runs the subclass and module hooks and returns a reaction. The persistent record holds the
 * current state, and changes to it are followed by a dirty notification. Configuration updates
 * replace data and triggers in place and repeat the asset registration, while start time and state
 * live on in the record.
 */
#include "SellX/SellXSystem/SellXEvent.h"

#include "platform/Exceptions.h"

#include "DataSource/SellX/SellXUtility.h"
#include "SellX/SellXSystem/PopupPlacementEventModule.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "Shared/Templates/Utils/TemplateUtils.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using LifetimeType = SellXEventLifetimeMessage::LifetimeEventType;

namespace {

// Compares by value, so two separately built locations of the same asset count as one entry in the
// event's list.
bool SameLocation(const AssetLocation& a, const AssetLocation& b) {
    return a.assetLocationGroup == b.assetLocationGroup && a.assetName == b.assetName && a.type == b.type && a.extraNames == b.extraNames;
}

// The map is sorted by key, so equal values give equal text: {id: a, count: 3} becomes "[count,
// 3],[id, a]". An empty map gives an empty string.
std::string JoinValues(const std::map<std::string, std::string>& values) {
    std::string text;
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) text += ",";
        first = false;
        text += "[" + key + ", " + value + "]";
    }
    return text;
}

// An empty string also counts, because the search finds no character and returns npos.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// Only moves the event to WillEnd; the end hooks run later, when a screen triggers the transition.
void TemplateSellXEventProvider::EndEvent() {
    GameLogger::LogTrace("[TemplateSellXEventProvider] Ending event: " + _event->Name() + " from campaign " + _event->CampaignName());
    _event->MarkEventForEnding();
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing. Strings, 32-bit
// integers and dates are converted, dates to Unix milliseconds, and a value of another type is
// left out.
std::map<std::string, nlohmann::json> TemplateSellXEventProvider::GetEventAnalyticsProperties() {
    std::map<std::string, nlohmann::json> properties;
    for (const auto& [key, value] : _event->GetAnalyticsProperties()) {
        if (const auto* text = std::any_cast<std::string>(&value))
            properties[key] = *text;
        else if (const auto* number = std::any_cast<int32_t>(&value))
            properties[key] = *number;
        else if (const auto* time = std::any_cast<platform::DateTime>(&value))
            properties[key] = time->ToUnixMilliseconds();
    }
    return properties;
}

// Members are initialized in declaration order, so the state bag and scope id can read the state
// that was moved in before them. The state must not be null. The campaign may be, which leaves the
// campaign name empty.
SellXEvent::SellXEvent(CreationParameters parameters)
    : _assetService(std::move(parameters.assetService)),
      _timeHandler(std::move(parameters.timeHandler)),
      _analyticsHandler(std::move(parameters.analyticsHandler)),
      _owner(parameters.campaign),
      _campaignName(parameters.campaign ? parameters.campaign->Name() : std::string()),
      _data(std::move(parameters.data)),
      _eventState(std::move(parameters.state)),
      _stateBag(_eventState->state, [this] { MarkDirty(); }),
      _stateDirtyReceiver(parameters.stateDirtyReceiver),
      _eventLifetimePublisher(std::move(parameters.eventLifetimePublisher)),
      _sellXEventProvider(*this),
      _scopeId(_eventState->ownerName, _eventState->name),
      _eventCts(std::make_unique<platform::CancellationTokenSource>()) {
    const std::string typeText = _data.EventType.value_or("");
    const auto type = SellXUtility::TryParseEventType(typeText);
    if (!type) throw platform::ArgumentOutOfRangeException({}, "Could not parse SellX event type " + typeText);
    _eventType = *type;
    // Installed last, after the type check. If the constructor throws, the destructor does not
    // run, and a callback set earlier would stay in the shared record and point to a dead object.
    _eventState->OnStateChanged = [this](Lifecycle lifecycle) { ReportStateChanged(lifecycle); };
}

// The campaign's record shares this state and can outlive the event, so the callback that captures
// the event must be removed.
SellXEvent::~SellXEvent() {
    if (_eventState) _eventState->OnStateChanged = nullptr;
}

// Comes from the configuration, not the record. The static empty string lets an unnamed event
// return a reference that stays valid.
const std::string& SellXEvent::Name() const {
    static const std::string none;
    return _data.Name ? *_data.Name : none;
}

// Returns null once the campaign is gone. The pointer does not keep the campaign alive, so it
// should not be stored.
StateBag* SellXEvent::GetCampaignStateBag() const {
    auto owner = _owner.lock();
    return owner ? &owner->GetStateBag() : nullptr;
}

bool SellXEvent::HasBadgeEnabled() const { return _data.Badge && !IsBlank(_data.Badge->BadgeAssetId); }

EventData SellXEvent::GetEventData() { return TemplateUtils::CreateEventData(_data.EventId, GetEndTime(), showBadgeTimer()); }

BadgePlacement SellXEvent::GetBadgePlacementType(const std::string& name) {
    if (auto placement = BadgePlacementNames.Parse(name)) return *placement;
    throw platform::ArgumentOutOfRangeException({}, "Undefined SellX badge placement type - " + name);
}

// A restored event cannot rely on assets from the previous run, so a started or nearly started one
// goes back to PendingAssets. Its start time is kept: with Duration 60 and a start at 10:00, a
// reload at 10:20 still leaves the end at 11:00.
void SellXEvent::Initialize() {
    const Lifecycle lifecycle = LifecycleSate();
    if (lifecycle == Lifecycle::PendingAssetsInitialization || lifecycle == Lifecycle::WillStart || lifecycle == Lifecycle::Started) {
        _eventState->SetLifecycle(Lifecycle::PendingAssets);
        MarkDirty();
    }
    // An event that was already about to end is finished here, without waiting for a screen. The
    // test uses the state read on entry, so it is not affected by the change above.
    if (lifecycle == Lifecycle::WillEnd) {
        _eventState->SetLifecycle(Lifecycle::Ended);
        OnEnded("loaded with WillEnd state");
        MarkDirty();
    }
    Publish(LifetimeType::Loaded);
    InitializeEvent();
}

// Runs at load and after each update. The asset list is emptied first, so assets of the old
// configuration no longer hold the event back; modules receive the data before the subclass does.
void SellXEvent::InitializeEvent() {
    _eventAssets.clear();
    for (auto& module : _modules) module->InitializeData(_data);
    InitializeEventData(_data);
}

// Modules are looked up by type, so a second one of the same type is refused with an error log and
// destroyed on return. Dereferencing first makes typeid give the concrete type, not the interface.
void SellXEvent::AddModule(std::unique_ptr<ISellXEventModule> module) {
    const ISellXEventModule& added = *module;
    for (const auto& present : _modules) {
        const ISellXEventModule& existing = *present;
        if (typeid(existing) == typeid(added)) {
            GameLogger::LogError("[SellXEvent] : Module of type " + std::string(typeid(added).name()) + " already added.");
            return;
        }
    }
    _modules.push_back(std::move(module));
}

// A known location is not listed twice, but its preload is requested again.
void SellXEvent::RegisterAndPreloadAsset(const AssetLocation& location) {
    bool known = false;
    for (const auto& asset : _eventAssets) known = known || SameLocation(asset, location);
    if (!known) _eventAssets.push_back(location);
    if (_assetService) _assetService->Preload(location);
}

// An empty list counts as available, so an event without assets does not wait. With assets listed
// but no asset service, the answer stays false.
bool SellXEvent::AreAllAssetsAvailable() {
    for (const auto& asset : _eventAssets)
        if (!_assetService || !_assetService->IsAvailableLocally(asset)) return false;
    return true;
}

bool SellXEvent::TryInitializeAssets() {
    if (!AreAllAssetsAvailable()) return false;
    OnInitializeAssets();
    return true;
}

// The earlier of the event's own end and the campaign's end. With a start at 10:00 and Duration
// 90, the event ends at 11:30, or at 11:00 if the campaign ends then. Before the start, the
// current time stands in, so the event's own end keeps moving ahead. A duration of 0.01 minutes or
// less means no limit of its own.
platform::DateTime SellXEvent::GetEndTime() const {
    auto owner = _owner.lock();
    const platform::DateTime campaignEnd = owner ? owner->EndTime() : platform::DateTime::MaxValue;
    const double duration = static_cast<double>(_data.Duration);
    if (duration > 0.01) {
        const platform::DateTime start = _eventState->startTime ? *_eventState->startTime : Now();
        const platform::DateTime end = start.AddMinutes(duration);
        return end <= campaignEnd ? end : campaignEnd;
    }
    return campaignEnd;
}

// One firing end trigger is enough. Otherwise time decides, and the end moment itself already
// counts as over.
bool SellXEvent::shouldEnd() {
    for (auto& trigger : _endTriggers)
        if (trigger->ShouldTrigger()) return true;
    return Now() >= GetEndTime();
}

// One call moves the event forward by at most one waiting step. An event that has not started goes
// straight to Ended when its time is up, since there is nothing on screen to close.
void SellXEvent::ProcessEventLifecycle(bool bypassEndCondition) {
    switch (LifecycleSate()) {
        case Lifecycle::PendingTrigger:
            if (shouldEnd()) EndEvent(Lifecycle::Ended);
            if (LifecycleSate() != Lifecycle::Ended) TryStartEvent();
            break;
        case Lifecycle::PendingAssets:
            if (shouldEnd()) EndEvent(Lifecycle::Ended);
            if (LifecycleSate() != Lifecycle::Ended && AreAllAssetsAvailable()) {
                OnInitializeAssets();
                _eventState->SetLifecycle(Lifecycle::PendingAssetsInitialization);
                MarkDirty();
            }
            break;
        case Lifecycle::PendingAssetsInitialization:
            if (shouldEnd()) EndEvent(Lifecycle::Ended);
            // OnInitializeAssets was called on entering this state, so this only polls for its
            // completion. Assets are checked again because they may have become unavailable
            // meanwhile.
            if (LifecycleSate() != Lifecycle::Ended && AreAllAssetsAvailable() && OnAreAllAssetsInitialized()) {
                _eventState->SetLifecycle(Lifecycle::WillStart);
                MarkDirty();
            }
            break;
        case Lifecycle::Started:
            // A started event goes to WillEnd rather than Ended, so that its end hooks still run
            // through a transition. The flag overrides an event that refuses to be ended, but not
            // the question of whether it is due.
            if ((bypassEndCondition || canBeForcedToEnd()) && shouldEnd()) EndEvent(Lifecycle::WillEnd);
            break;
        default:
            break;
    }
    OnProcessLifecycle();
}

// Without start triggers the event starts on the first pass that canTrigger allows; otherwise the
// first firing trigger is enough.
void SellXEvent::TryStartEvent() {
    if (LifecycleSate() != Lifecycle::PendingTrigger || !canTrigger()) return;
    if (_startTriggers.empty()) {
        StartEvent();
        return;
    }
    for (auto& trigger : _startTriggers) {
        if (trigger->ShouldTrigger()) {
            StartEvent();
            return;
        }
    }
}

// Picks the furthest state the assets allow: WillStart if they are ready,
// PendingAssetsInitialization if they are present but not initialized, PendingAssets if some are
// missing. Started is reached only later, by the transition.
void SellXEvent::StartEvent() {
    if (AreAllAssetsAvailable() && OnAreAllAssetsInitialized()) {
        _eventState->SetLifecycle(Lifecycle::WillStart);
    } else if (AreAllAssetsAvailable()) {
        OnInitializeAssets();
        _eventState->SetLifecycle(Lifecycle::PendingAssetsInitialization);
    } else {
        _eventState->SetLifecycle(Lifecycle::PendingAssets);
    }
    MarkDirty();
}

// Cancels work that uses the event token before the state changes. The token source is not
// renewed, so the token stays cancelled for this object's life. If a transition follows, it
// overwrites the end time with the moment it runs.
void SellXEvent::EndEvent(Lifecycle next) {
    _eventCts->Cancel();
    _eventState->SetLifecycle(next);
    _eventState->endTime = Now();
    MarkDirty();
}

// Returns true only if the state changed. A started event still needs its end transition, one
// already ending is left alone, and one that never started is finished on the spot.
bool SellXEvent::ForceEndEvent(const std::string& reason, bool bypassEventEndCondition) {
    switch (LifecycleSate()) {
        case Lifecycle::Started:
            if (!bypassEventEndCondition && !canBeForcedToEnd()) return false;
            _eventState->SetLifecycle(Lifecycle::WillEnd);
            MarkDirty();
            return true;
        case Lifecycle::WillEnd:
        case Lifecycle::Ended:
            return false;
        default:
            OnEnded(reason);
            _eventState->SetLifecycle(Lifecycle::Ended);
            MarkDirty();
            return true;
    }
}

Task<SellXEvent::Reaction> SellXEvent::TriggerTransition(CancellationToken cancellationToken) {
    // Keeps the event alive while the coroutine is suspended, even if the campaign drops it
    // meanwhile.
    auto self = shared_from_this();
    const Lifecycle lifecycle = LifecycleSate();
    if (lifecycle == Lifecycle::WillEnd) {
        OnEnded("end transition trigger");
        // Set before the await below, so a second call made while OnEnd is running finds Ended and
        // does nothing.
        _eventState->SetLifecycle(Lifecycle::Ended);
        _eventState->endTime = Now();
        MarkDirty();
        for (auto& module : _modules) module->OnEnd();
        co_return co_await OnEnd(cancellationToken);
    }
    if (lifecycle == Lifecycle::WillStart) {
        // A resumed event already has a start time; overwriting it would restart its duration.
        if (!_eventState->startTime) _eventState->startTime = Now();
        _eventState->SetLifecycle(Lifecycle::Started);
        MarkDirty();
        co_return co_await Start(cancellationToken);
    }
    co_return nullptr;
}

// The state is already Started here. If an end trigger fires at once, the event turns to WillEnd
// and returns no reaction, so no Started message is published and the start hooks are skipped.
Task<SellXEvent::Reaction> SellXEvent::Start(CancellationToken cancellationToken) {
    for (auto& trigger : _endTriggers) {
        trigger->Start();
        if (trigger->ShouldTrigger()) {
            _eventState->SetLifecycle(Lifecycle::WillEnd);
            MarkDirty();
            co_return nullptr;
        }
    }
    for (auto& trigger : _startTriggers) {
        trigger->Reset();
        trigger->Start();
    }
    MarkDirty();
    Publish(LifetimeType::Started);
    for (auto& module : _modules) module->OnStart();
    co_return co_await OnStart(cancellationToken);
}

// The context is taken by value so that the coroutine owns it across suspension. Outside Started
// the result is an empty reaction.
Task<SellXEvent::Reaction> SellXEvent::TriggerBadgeAction(std::string context, CancellationToken cancellationToken) {
    auto self = shared_from_this();
    if (!CanHandleBadge()) co_return nullptr;
    co_return co_await OnBadge(std::move(context), cancellationToken);
}

void SellXEvent::OnEnded(const std::string& reason) {
    Publish(LifetimeType::Ended);
    // Dispose shares this flag, so OnDispose runs once whichever comes first. Setting it before
    // the call also covers a nested Dispose.
    if (!_wasDisposed) {
        _wasDisposed = true;
        OnDispose();
    }
    AnyMap properties = GetAnalyticsProperties();
    properties["event reason"] = reason;
    ReportAnalytics("sellx event ended", std::move(properties));
}

// Hooked to the record, so an Ended state reported there is published even on paths that skip
// OnEnded, such as an event that runs out of time before starting.
void SellXEvent::ReportStateChanged(Lifecycle lifecycle) {
    if (lifecycle == Lifecycle::Ended) Publish(LifetimeType::Ended);
}

void SellXEvent::Publish(LifetimeType type) {
    if (_eventLifetimePublisher) _eventLifetimePublisher->Publish(SellXEventLifetimeMessage{type, Name()});
}

void SellXEvent::UpdateData(SellX_Event data, std::shared_ptr<SellXEventState> state, Triggers startTriggers, Triggers endTriggers) {
    _data = std::move(data);
    // A patch passes the state the event already has, and the rebinding is skipped. For a
    // different state, the old callback is removed first, so the old record can no longer report
    // through this event.
    if (state && state != _eventState) {
        _eventState->OnStateChanged = nullptr;
        _eventState = std::move(state);
        _stateBag = StateBag(_eventState->state, [this] { MarkDirty(); });
        _eventState->OnStateChanged = [this](Lifecycle lifecycle) { ReportStateChanged(lifecycle); };
    }
    // Rebuilt even for the same state, because its name may have been rewritten before this call.
    _scopeId = SellXEventScopeId(_eventState->ownerName, _eventState->name);
    SetStartTriggers(std::move(startTriggers));
    SetEndTriggers(std::move(endTriggers));
    // Reported after the triggers are replaced, so the properties describe the new ones.
    ReportAnalytics("sellx event updated", GetAnalyticsProperties());
    InitializeEvent();
    if (LifecycleSate() == Lifecycle::Started) OnStartedUpdateData();
}

// Old triggers are disposed before they are destroyed, and new ones start at once. The list may be
// empty but must not hold null entries.
void SellXEvent::SetStartTriggers(Triggers triggers) {
    for (auto& old : _startTriggers) old->Dispose();
    _startTriggers = std::move(triggers);
    for (auto& trigger : _startTriggers) trigger->Start();
}

void SellXEvent::SetEndTriggers(Triggers triggers) {
    for (auto& old : _endTriggers) old->Dispose();
    _endTriggers = std::move(triggers);
    for (auto& trigger : _endTriggers) trigger->Start();
}

void SellXEvent::Dispose() {
    if (!_wasDisposed) {
        _wasDisposed = true;
        OnDispose();
    }
    for (auto& trigger : _startTriggers) trigger->Dispose();
    for (auto& trigger : _endTriggers) trigger->Dispose();
}

void SellXEvent::MarkDirty() {
    if (_stateDirtyReceiver) _stateDirtyReceiver->SetDirty();
}

void SellXEvent::ReportAnalytics(const std::string& eventName, AnyMap properties) const {
    if (!_analyticsHandler) return;
    AnalyticsReportEventRequest request;
    request.eventName = eventName;
    request.properties = std::move(properties);
    request.immediate = false;
    _analyticsHandler->Invoke(request);
}

// Can be called after the campaign is gone; the name then comes from the stored copy and the
// fallback end time is the maximum date. An event that has not started reports the current time as
// its start.
AnyMap SellXEvent::GetAnalyticsProperties() const {
    AnyMap properties;
    auto owner = _owner.lock();
    properties["sellx campaign name"] = owner ? owner->Name() : _campaignName;
    properties["sellx event name"] = Name();
    properties["event type"] = _data.EventType.value_or("");
    const platform::DateTime now = Now();
    properties["event start time"] = _eventState->startTime ? *_eventState->startTime : now;
    if (_data.Duration > 0 && _eventState->startTime)
        properties["event end time"] = _eventState->startTime->AddMinutes(static_cast<double>(_data.Duration));
    else
        properties["event end time"] = owner ? owner->EndTime() : platform::DateTime::MaxValue;
    properties["event order"] = _data.Order;
    // Entries read type-order-count, for example "(A-1-2, B-2-0)"; the count is 0 when the event
    // has no placement module.
    std::string placements = "(";
    const auto* module = GetModule<PopupPlacementEventModule>();
    for (size_t i = 0; i < _data.PopupPlacements.size(); ++i) {
        const SellX_PopupPlacement& placement = _data.PopupPlacements[i];
        const std::string type = placement.PlacementType.value_or("");
        const PopupPlacement parsed = SellXUtility::GetPlacementType(type);
        if (i > 0) placements += ", ";
        placements += type + "-" + std::to_string(placement.Order) + "-" +
                      std::to_string(module ? module->GetPlacementLifetimeTriggersCount(parsed) : 0);
    }
    properties["event placements"] = placements + ")";
    // Keys count from 1, as in start_trigger_1_type. The type comes from the configuration and the
    // value from the running trigger; a trigger without a matching configuration entry gets an
    // empty type.
    for (size_t i = 0; i < _startTriggers.size(); ++i) {
        const std::string index = std::to_string(i + 1);
        properties["start_trigger_" + index + "_type"] = i < _data.StartTriggers.size() ? _data.StartTriggers[i].TriggerName.value_or("") : std::string();
        properties["start_trigger_" + index + "_value"] = JoinValues(_startTriggers[i]->data());
    }
    for (size_t i = 0; i < _endTriggers.size(); ++i) {
        const std::string index = std::to_string(i + 1);
        properties["end_trigger_" + index + "_type"] = i < _data.EndTriggers.size() ? _data.EndTriggers[i].TriggerName.value_or("") : std::string();
        properties["end_trigger_" + index + "_value"] = JoinValues(_endTriggers[i]->data());
    }
    return properties;
}

}  // namespace quorvex

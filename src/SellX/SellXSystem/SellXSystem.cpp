/*
 * Keeps the running campaigns in line with the configuration and moves them through their lives. A
 * config message leads to SyncCampaigns, which patches, restores, creates, expires or removes
 * campaigns and then runs ProcessLifecycle. ProcessTransitions and ProcessPlacement await event
 * actions one after another and pass the resulting reactions to the caller's handler. Live objects
 * sit in _campaigns and their records in the state system, so code that changes one must think of
 * the other. Changes raise _stateDirty, and SaveIfNeeded turns that flag into a write.
 */
#include "SellX/SellXSystem/SellXSystem.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "Utils/AnalyticString.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr const char* FRAME = "[SellXSystem] ****************************";

}  // namespace

// Services that several members need are copied out of d, not moved, because the factories further
// down still read them. The factories also receive the addresses of sibling members and of this,
// so the object has to stay at one place in memory for its whole life.
SellXSystem::SellXSystem(Dependencies d)
    : _sellXStateSystem(std::move(d.sellXStateSystem)), _sellXConfigAppliedSubscriber(d.sellXConfigAppliedSubscriber),
      _analyticsHandler(d.analyticsHandler),
      _triggerFactory(d.liveChapterHandler, d.resourceTriggerConsumedSubscriber, d.appVersion),
      _eventFactory(SellXEventFactory::Dependencies{d.assetService, this, &_triggerFactory, d.timeHandler,
                                                    d.analyticsHandler, d.lifetimePublisher, d.badgeSystem,
                                                    d.proxyService}),
      _campaignFactory(&_eventFactory, d.timeHandler, this) {
    for (const auto& record : _sellXStateSystem->GetSellXState())
        GameLogger::LogInformation("[SellXSystem] : LOADED campaign - " + record->name);
    TaskExtensions::ForgetQuietly(AutoSaveLoop(_disposeCts.Token()), ForgetContexts::SellXSystem1);
    // Subscribing comes last, so a message can only arrive once the members are ready. Without a
    // subscriber the engine simply gets no configuration by this route.
    if (_sellXConfigAppliedSubscriber)
        _sellXConfigAppliedSubscription =
            _sellXConfigAppliedSubscriber->Subscribe([this](const SellXConfigAppliedMessage& message) { OnSellXConfigApplied(message); });
}

SellXSystem::~SellXSystem() { Dispose(); }

void SellXSystem::Dispose() {
    // The destructor calls Dispose too, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    // The subscription goes first, so no sync can add campaigns while the existing ones are being
    // disposed.
    _sellXConfigAppliedSubscription.Dispose();
    _disposeCts.Cancel();
    for (auto& [name, campaign] : _campaigns) campaign->Dispose();
}

Task<> SellXSystem::AutoSaveLoop(CancellationToken token) {
    // A cancelled wait does not throw here; the condition sees the token and the loop ends
    // normally. However many changes one frame makes, a pass of the loop writes them at most once.
    while (!token.IsCancellationRequested()) {
        SaveIfNeeded();
        // Late update, so that a frame's changes reach the profile before its end-of-frame write.
        co_await platform::SuppressCancellationThrow(platform::Yield(platform::Phase::LateUpdate, token));
    }
}

void SellXSystem::SaveIfNeeded() {
    if (!_stateDirty) return;
    // Cleared before Save, so a change marked while saving stays pending for the next pass instead
    // of being wiped.
    _stateDirty = false;
    GameLogger::LogInformation("[SellXSystem] : Saving SellX State.");
    _sellXStateSystem->Save();
}

void SellXSystem::OnSellXConfigApplied(const SellXConfigAppliedMessage& message) {
    // Despite their name, the entries of unmodifiedCampaignHashes are used as campaign names:
    // SyncCampaigns compares them with the keys of _campaigns.
    SyncCampaigns(message.campaigns, &message.unmodifiedCampaignHashes, message.isCacheData);
}

void SellXSystem::ReportCampaignException(const std::string& campaignName, const std::exception_ptr& error) {
    std::string type = platform::GetTypeName(error);
    std::string message;
    std::string stackTrace;
    // Rethrowing is the way to look inside an exception_ptr. The platform type is caught first
    // because it also carries a stack trace; a standard exception gives only its message, and for
    // anything else just the type name is reported.
    try {
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        message = e.Message();
        stackTrace = e.StackTrace();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    GameLogger::LogError("[SellXSystem] Could not create campaign " + campaignName + ", ignoring...\n" + type + "\n" + message + "\n" +
                         stackTrace);
    // Without an analytics handler the log entry above is the whole report.
    if (!_analyticsHandler) return;
    AnalyticsReportEventRequest report;
    report.eventName = "sellx campaign exception";
    report.properties["sellx campaign name"] = campaignName;
    report.properties["exception_type"] = type;
    report.properties["exception_message"] = message;
    report.properties["stacktrace"] = AnalyticString::SplitString(stackTrace);
    report.immediate = false;
    _analyticsHandler->Invoke(report);
}

void SellXSystem::SyncCampaigns(const std::optional<SellXCampaigns>& campaigns, const std::vector<std::string>* unmodifiedCampaigns,
                                bool isCacheData) {
    GameLogger::LogInformation(FRAME);
    GameLogger::LogInformation("[SellXSystem] : Syncing SellX Campaigns");
    GameLogger::LogInformation(FRAME);
    // A separate list of the stored records. Names are struck from it as they are dealt with, and
    // what remains at the end is a candidate for discarding.
    ISellXStateSystem::CampaignStates unprocessed = _sellXStateSystem->GetSellXState();
    // No configuration leaves everything as it is, and so does an empty one, which is logged as an
    // error rather than read as an order to drop all campaigns. Both return before the lifecycle
    // pass.
    if (!campaigns) return;
    if (campaigns->empty()) {
        GameLogger::LogError("[SellXSystem] : No campaigns found to sync.");
        return;
    }
    auto takeUnprocessed = [&unprocessed](const std::string& name) {
        for (auto it = unprocessed.begin(); it != unprocessed.end(); ++it) {
            if ((*it)->name != name) continue;
            // The pointer is copied before the erase, which would otherwise destroy the element it
            // is read from.
            auto record = *it;
            unprocessed.erase(it);
            return record;
        }
        return std::shared_ptr<SellXCampaignState>();
    };

    // Starts with the names of all running campaigns; those still wanted are struck out, and the
    // rest count as dropped. With A, B and C running, A and D configured and B listed as
    // unmodified, A and B are struck, C is dropped, and D is restored or created.
    auto& bucket = SellXUtility::GrabNameBucket();
    for (const auto& [name, campaign] : _campaigns) bucket.insert(name);
    int restored = 0, discarded = 0, added = 0, expired = 0, removed = 0;

    for (const auto& [name, configuration] : *campaigns) {
        // The try sits inside the loop, so one campaign that fails is reported and the others are
        // still synced.
        try {
            // The order of the tests matters: a running campaign usually has a stored record as
            // well, and must be patched rather than restored a second time.
            if (auto running = _campaigns.find(name); running != _campaigns.end()) {
                _campaignFactory.PatchCampaign(running->second, configuration);
                // Reached only if the patch did not throw, so a failed patch leaves the name in
                // the bucket.
                bucket.erase(name);
                takeUnprocessed(name);
                GameLogger::LogInformation("[SellXSystem] : UPDATED campaign with name : " + name);
            } else if (auto record = _sellXStateSystem->GetCampaign(name)) {
                takeUnprocessed(name);
                // An ended campaign is not started again while it is still configured. Its record
                // was already struck from the list, so the discard step below leaves it stored,
                // and later syncs can recognize it.
                if (record->lifecycle == SellXCampaignState::LifecycleState::Ended) continue;
                auto campaign = _campaignFactory.Restore(configuration, record);
                _campaigns[configuration->Name.value_or(name)] = std::move(campaign);
                ++restored;
                GameLogger::LogInformation("[SellXSystem] : RESTORED campaign with name : " + name);
            } else {
                // If Create throws, neither a record nor a live campaign has been added.
                // Registering the new record lets a later run restore the campaign instead of
                // creating it anew.
                auto [campaign, newRecord] = _campaignFactory.Create(configuration);
                _sellXStateSystem->RegisterCampaign(newRecord);
                _stateDirty = true;
                _campaigns[name] = std::move(campaign);
                ++added;
                GameLogger::LogInformation("[SellXSystem] : NEW campaign with name : " + name);
            }
        } catch (...) {
            // The map key stands in when the configuration is null or has no name, so the report
            // still says which campaign failed.
            ReportCampaignException(configuration && configuration->Name ? *configuration->Name : name, std::current_exception());
        }
    }

    // Unmodified campaigns need no patch but are still wanted, so they are struck from both lists
    // and are neither dropped nor discarded.
    if (unmodifiedCampaigns) {
        for (const std::string& name : *unmodifiedCampaigns) {
            bucket.erase(name);
            takeUnprocessed(name);
        }
    }

    // The bucket is shared; its names are copied before the map changes under them.
    const std::vector<std::string> dropped(bucket.begin(), bucket.end());
    // Puts the dropped names in the order of _campaigns, and gives the next loop a list of its
    // own, since that loop erases from the map.
    std::vector<std::string> droppedInOrder;
    for (const auto& [name, campaign] : _campaigns)
        if (std::find(dropped.begin(), dropped.end(), name) != dropped.end()) droppedInOrder.push_back(name);
    for (const std::string& name : droppedInOrder) {
        // This copy of the pointer keeps the campaign alive after its map entry is erased below.
        auto campaign = _campaigns.at(name);
        // A started campaign is ended but stays in the map; the ProcessLifecycle call at the end
        // takes it out once it reports itself ended. One that never started has nothing to wind
        // down, so its object and its record go at once.
        if (campaign->IsStarted()) {
            campaign->EndExternally("campaign end");
            ++expired;
            GameLogger::LogInformation("[SellXSystem] : EXPIRING campaign with name : " + name);
        } else {
            campaign->Dispose();
            takeUnprocessed(name);
            _sellXStateSystem->DiscardCampaign(name);
            _stateDirty = true;
            _campaigns.erase(name);
            ++removed;
            GameLogger::LogInformation("[SellXSystem] : REMOVED campaign with name : " + name);
        }
    }

    // Records left over are discarded only for live data. With cached data they stay in the store,
    // and a later sync decides about them.
    if (!isCacheData) {
        for (const auto& record : unprocessed) {
            _sellXStateSystem->DiscardCampaign(record->name);
            _stateDirty = true;
            ++discarded;
            GameLogger::LogInformation("[SellXSystem] : DISCARDED campaign with name : " + record->name);
        }
    }

    GameLogger::LogInformation(std::string("SellX System Updated : ") + "Has Cache Data : " + (isCacheData ? "cache" : "live") + "\n" +
                               "Campaigns Restored : " + std::to_string(restored) + "\n" + "Campaigns Discarded : " +
                               std::to_string(discarded) + "\n" + "Campaigns Added : " + std::to_string(added) + "\n" +
                               "Campaigns Expired : " + std::to_string(expired) + "\n" + "Campaigns Removed : " + std::to_string(removed) +
                               "\n");
    GameLogger::LogInformation(FRAME);
    GameLogger::LogInformation("[SellXSystem] : Sync COMPLETED.");
    GameLogger::LogInformation(FRAME);
    // Moves the synced campaigns on at once, clears out those that have ended and saves what the
    // sync changed.
    ProcessLifecycle(false);
}

void SellXSystem::ProcessLifecycle(bool bypassEndCondition) {
    // The bucket must be empty when grabbed, because a name left in it from earlier use would
    // remove a running campaign below.
    auto& bucket = SellXUtility::GrabNameBucket();
    for (const auto& [name, campaign] : _campaigns) {
        campaign->ProcessCampaignLifecycle(bypassEndCondition);
        if (campaign->IsEnded()) bucket.insert(name);
    }
    if (!bucket.empty()) {
        // Removal is a second pass because erasing inside the range loop above would invalidate
        // its iterator; here erase returns the next valid one.
        for (auto it = _campaigns.begin(); it != _campaigns.end();) {
            if (bucket.count(it->first) == 0) {
                ++it;
                continue;
            }
            it->second->Dispose();
            // Only the live object goes. The record is not discarded here, which lets
            // SyncCampaigns find it and skip an ended campaign.
            it = _campaigns.erase(it);
            _stateDirty = true;
        }
    }
    // Saves now, without waiting for the late-update loop.
    SaveIfNeeded();
}

bool SellXSystem::HasPendingTransitions() {
    for (const auto& [name, campaign] : _campaigns)
        if (campaign->HasPendingTransitions()) return true;
    return false;
}

// The filter is held as a pointer across waits, so it must stay valid until the task finishes.
Task<> SellXSystem::ProcessTransitions(PopupPlacement autoPlacement, SellXReactionHandler handler, const SellXEventTypeFilter* typeFilter,
                                       CancellationToken cancellationToken) {
    SellXEventFilter startedEvents;
    // Returning here also skips the automatic placement, which is meant for events that this call
    // has started.
    if (!HasPendingTransitions()) co_return;
    // Collected before the first wait: while the task is suspended a sync may change _campaigns,
    // which would break a loop over the map.
    std::vector<SellXCampaign::TransitionEntry> entries;
    for (const auto& [name, campaign] : _campaigns) {
        auto pending = campaign->GetPendingTransitions();
        for (auto& entry : pending) entries.push_back(std::move(entry));
    }
    for (auto& [event, transition] : entries) {
        // A filtered event is passed over without calling its transition.
        if (typeFilter && !SellXUtility::Passes(typeFilter, event->EventType())) continue;
        auto [cancelled, reaction] = co_await platform::SuppressCancellationThrow(transition(cancellationToken));
        // Saved before the handler is awaited, so the new state does not have to wait until the
        // handler is done with the reaction.
        SaveIfNeeded();
        // Checked even after a cancelled transition, since the event's state is what counts here.
        if (event->LifecycleSate() == SellXEventState::LifecycleState::Started) startedEvents.push_back(event);
        if (!cancelled && reaction && handler) {
            const bool handlerCancelled = co_await platform::SuppressCancellationThrow(handler(reaction, cancellationToken));
            // A cancelled handler stops the remaining transitions, though the automatic placement
            // below still runs. A cancelled transition only loses its own reaction, and the loop
            // goes on.
            if (handlerCancelled) break;
        }
    }
    // Limited to the events started above; with none of them, ProcessPlacement returns at once.
    // The list lives in this coroutine's frame, which stays alive while the call is awaited.
    if (autoPlacement != PopupPlacement::None) co_await ProcessPlacement(autoPlacement, &startedEvents, handler, cancellationToken);
}

Task<> SellXSystem::ProcessTransitionsWhenTutorial(PopupPlacement autoPlacement, SellXReactionHandler handler,
                                                   const SellXEventTypeFilter* typeFilter, CancellationToken cancellationToken) {
    // Same order, filter and handler rules as a direct call; nothing is added for the tutorial.
    co_await ProcessTransitions(autoPlacement, std::move(handler), typeFilter, cancellationToken);
}

Task<> SellXSystem::ProcessPlacement(PopupPlacement placement, const SellXEventFilter* eventFilter, SellXReactionHandler handler,
                                     CancellationToken cancellationToken) {
    // A null filter lets all events through, while an empty one lets none through, so there is
    // nothing to do.
    if (eventFilter && eventFilter->empty()) co_return;
    std::vector<SellXCampaign::PlacementEntry> entries;
    for (const auto& [name, campaign] : _campaigns) campaign->GetPendingPlacements(placement, entries);
    // Lower Order goes first, and the stable sort keeps campaign order among equals: Orders 2, 1,
    // 1 run as the two 1s in the order they were collected, then the 2.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first->Data().Order < b.first->Data().Order; });
    for (auto& [event, trigger] : entries) {
        if (eventFilter && std::find(eventFilter->begin(), eventFilter->end(), event) == eventFilter->end()) continue;
        auto [cancelled, reaction] = co_await platform::SuppressCancellationThrow(trigger(placement, cancellationToken));
        SaveIfNeeded();
        if (!cancelled && reaction && handler) {
            const bool handlerCancelled = co_await platform::SuppressCancellationThrow(handler(reaction, cancellationToken));
            // A cancelled handler ends the placement, so the later entries are not triggered in
            // this call.
            if (handlerCancelled) break;
        }
    }
}

SellXBadgeHandler SellXSystem::GetBadgeHandler(const SellXEventScopeId& badgeId) {
    auto campaign = _campaigns.find(badgeId.CampaignName());
    // An empty handler is the answer for an unknown campaign or event and for one that is not
    // started, so callers must test it before calling.
    if (campaign == _campaigns.end()) return {};
    auto event = campaign->second->GetEvent(badgeId.EventName());
    if (!event || event->LifecycleSate() != SellXEventState::LifecycleState::Started) return {};
    // The handler shares ownership of the event, so the event lives at least as long as the
    // handler. The started check above is made when the handler is fetched, not again when it is
    // called.
    return [event](CancellationToken token) { return event->TriggerBadgeAction(event->Data().EventType.value_or(""), token); };
}

Task<> SellXSystem::WaitForAvailableSellXEventsProcessing(const SellXEventTypeFilter* types, CancellationToken cancellationToken) {
    // The set is fixed here, so events that turn up later are not waited for. Those with assets
    // still missing are left out, since waiting for them could take as long as their assets do.
    std::vector<std::shared_ptr<SellXEvent>> events;
    for (const auto& event : GetEvents(types, &SellXUtility::SELLX_EVENT_LIFECYCLE_PENDING_ASSETS_AND_ASSETS_INIT))
        if (event->AreAllAssetsAvailable()) events.push_back(event);
    while (true) {
        if (cancellationToken.IsCancellationRequested()) co_return;
        // Run in each round, because the wait depends on the lifecycle moving the events forward.
        ProcessLifecycle(false);
        bool ready = true;
        // Compares the enum's numbers, so it relies on later stages having higher values: an event
        // already past WillStart counts as ready too. With no events to wait for, ready stays true
        // and the task ends after one lifecycle pass.
        for (const auto& event : events)
            ready = ready && static_cast<int32_t>(event->LifecycleSate()) >= static_cast<int32_t>(SellXEventState::LifecycleState::WillStart);
        if (ready) {
            std::string list;
            for (size_t i = 0; i < events.size(); ++i) {
                if (i > 0) list += ",";
                list += "ScopedId: " + events[i]->scopedId().ToString() + " | Type: " + events[i]->Data().EventType.value_or("") +
                        " | Name: " + events[i]->Name();
            }
            GameLogger::LogInformation("[SellXSystem] Finished waiting for the following events to be ready: " + list + "\n");
            co_return;
        }
        co_await platform::NextFrame(platform::Phase::Update, cancellationToken);
    }
}

std::shared_ptr<SellXEvent> SellXSystem::FindEvent(const SellXEventTypeFilter* typeFilter, const SellXEventLifecycleFilter* stateFilter,
                                                   bool (*isKind)(const SellXEvent&)) {
    // Returns the first match in campaign order. A null isKind skips the last test, and the
    // campaign itself need not be started, unlike in GetEvent.
    for (const auto& [name, campaign] : _campaigns)
        for (const auto& event : campaign->Events())
            if (SellXUtility::Passes(typeFilter, event->EventType()) && SellXUtility::Passes(stateFilter, event->LifecycleSate()) &&
                (!isKind || isKind(*event)))
                return event;
    return nullptr;
}

std::shared_ptr<SellXEvent> SellXSystem::GetEvent(const SellXEventScopeId& scopeId) const {
    auto campaign = _campaigns.find(scopeId.CampaignName());
    // An event of a campaign that has not started is treated as not found.
    if (campaign == _campaigns.end() || !campaign->second->IsStarted()) return nullptr;
    return campaign->second->GetEvent(scopeId.EventName());
}

std::shared_ptr<SellXEvent> SellXSystem::GetEventByName(const std::string& eventName) const {
    // Event names may repeat across campaigns, in which case the first started campaign in map
    // order wins. A scope id singles out one event.
    for (const auto& [name, campaign] : _campaigns)
        if (campaign->IsStarted())
            if (auto event = campaign->GetEvent(eventName)) return event;
    return nullptr;
}

std::vector<std::shared_ptr<SellXEvent>> SellXSystem::GetEventsByType(const std::string& typeText,
                                                                      const SellXEventLifecycleFilter* stateFilter) const {
    std::vector<std::shared_ptr<SellXEvent>> events;
    for (const auto& [name, campaign] : _campaigns) {
        if (!campaign->IsStarted()) continue;
        // Compares the configured type text exactly, not the parsed type, so a different spelling
        // of the same type does not match.
        for (const auto& event : campaign->Events())
            if (event->Data().EventType.value_or("") == typeText && SellXUtility::Passes(stateFilter, event->LifecycleSate()))
                events.push_back(event);
    }
    return events;
}

std::optional<std::string> SellXSystem::GetBadgeContext(const SellXEventScopeId& scopeId) const {
    auto event = GetEvent(scopeId);
    // No value means there is no started event under this id; an empty string can still come from
    // a started event whose badge has no context.
    if (!event || event->LifecycleSate() != SellXEventState::LifecycleState::Started) return std::nullopt;
    return event->badgeContext();
}

std::vector<std::shared_ptr<SellXEvent>> SellXSystem::GetEvents(const SellXEventTypeFilter* typeFilter,
                                                                const SellXEventLifecycleFilter* stateFilter) const {
    std::vector<std::shared_ptr<SellXEvent>> events;
    // Campaigns that have not started are included, unlike in GetEventsByType, so callers narrow
    // the result with the lifecycle filter.
    for (const auto& [name, campaign] : _campaigns)
        for (const auto& event : campaign->Events())
            if (SellXUtility::Passes(typeFilter, event->EventType()) && SellXUtility::Passes(stateFilter, event->LifecycleSate()))
                events.push_back(event);
    return events;
}

}  // namespace quorvex

/*
 * Declares the campaign object that ties one configuration to its persistent record and to the
 * event objects running under it. Events join after construction through AddEvent, because an
 * event is built with a pointer to its finished campaign. Pending work is handed out as pairs of
 * an event and a deferred function taking a cancellation token, so the caller chooses when a
 * transition or placement runs. Configuration can be swapped while the campaign lives, while the
 * record and the event list stay in place.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"

#include "DataSource/SellX/Models/SellXModels.h"
#include "DataSource/SellX/SellXStateRecords.h"
#include "SellX/SellXSystem/PopupPlacementEventModule.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/SellXSystem/SellXHandlers.h"
#include "Shared/Templates/Core/StateBag.h"

namespace quorvex {

// The running object of one configured campaign: it moves its record from Pending through
// Started and WillEnd to Ended by the clock, runs its events while started and ends them with it.
class SellXCampaign {
public:
    using Lifecycle = SellXCampaignState::LifecycleState;
    using TransitionEntry = std::pair<std::shared_ptr<SellXEvent>, std::function<platform::Task<SellXEvent::Reaction>(platform::CancellationToken)>>;
    using PlacementEntry = std::pair<std::shared_ptr<SellXEvent>,
                                     std::function<platform::Task<SellXEvent::Reaction>(PopupPlacement, platform::CancellationToken)>>;

    SellXCampaign(std::shared_ptr<SellX_Campaign> data, std::shared_ptr<SellXCampaignState> campaignState,
                  std::shared_ptr<SellXTimeHandler> timeHandler, ISellXStateDirtyReceiver* stateDirtyReceiver);
    ~SellXCampaign();
    SellXCampaign(const SellXCampaign&) = delete;
    SellXCampaign& operator=(const SellXCampaign&) = delete;

    const std::shared_ptr<SellXCampaignState>& CampaignState() const { return _campaignState; }
    const std::string& Name() const;
    platform::DateTime StartTime() const { return _data->StartTime; }
    platform::DateTime EndTime() const { return _data->EndTime; }
    // Refers to the live list, so AddEvent can invalidate iterators taken from it; copy the list
    // before adding events in a loop.
    const std::vector<std::shared_ptr<SellXEvent>>& Events() const { return _events; }
    platform::DateTime CurrentTime() const { return SellXUtcNow(*_timeHandler); }
    bool IsStarted() const { return _campaignState->lifecycle == Lifecycle::Started; }
    bool IsEnded() const { return _campaignState->lifecycle == Lifecycle::Ended; }
    StateBag& GetStateBag() { return _stateBag; }
    const SellX_Campaign& Data() const { return *_data; }

    // Restoring treats an empty result as "no running event has this name".
    std::shared_ptr<SellXEvent> GetEvent(const std::string& eventName) const;
    // Touches only the running list. The caller must also place the event's state in the record's
    // events map, as the factory does for new events.
    void AddEvent(std::shared_ptr<SellXEvent> event) { _events.push_back(std::move(event)); }
    // StartTime and EndTime follow the new data at once, but existing events keep their old
    // settings until they are updated themselves.
    void UpdateData(std::shared_ptr<SellX_Campaign> data) { _data = std::move(data); }

    void ProcessCampaignLifecycle(bool bypassEndCondition);
    void TryStartCampaign();
    void TryEndCampaign(const std::string& endReason);
    void EndExternally(const std::string& endReason) { TryEndCampaign(endReason); }
    bool HasPendingTransitions() const;
    std::vector<TransitionEntry> GetPendingTransitions() const;
    // Appends, so one list can gather the entries of every campaign.
    void GetPendingPlacements(PopupPlacement placement, std::vector<PlacementEntry>& into) const;
    void Dispose();

private:
    bool AnyEventRecordNotEnded() const;
    void MarkDirty();

    std::shared_ptr<SellXCampaignState> _campaignState;
    StateBag _stateBag;
    // Not owned, so the receiver must outlive the campaign.
    ISellXStateDirtyReceiver* _stateDirtyReceiver;
    std::shared_ptr<SellXTimeHandler> _timeHandler;
    // The campaign shares ownership of its events, while they point back weakly, so there is no
    // ownership cycle.
    std::vector<std::shared_ptr<SellXEvent>> _events;
    std::shared_ptr<SellX_Campaign> _data;
    bool _willEndWhenPossible = false;
    bool _disposed = false;
};

}  // namespace quorvex

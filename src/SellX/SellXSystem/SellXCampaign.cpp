/*
 * Moves a campaign through Pending, Started, WillEnd and Ended according to the clock, and carries
 * its events along. A lifecycle pass first tries to start or end the campaign, then processes its
 * events or checks whether the last of them has ended. Pending transitions and placements are
 * handed out as callbacks for a caller to run. Changes to the stored state are reported to the
 * dirty receiver, which does the rest.
 */
#include "SellX/SellXSystem/SellXCampaign.h"

namespace quorvex {

using EventLifecycle = SellXEventState::LifecycleState;

// The state bag is built from the member, since the parameter has already been moved from;
// _campaignState must therefore be declared before _stateBag. A null campaign state is not
// allowed.
SellXCampaign::SellXCampaign(std::shared_ptr<SellX_Campaign> data, std::shared_ptr<SellXCampaignState> campaignState,
                             std::shared_ptr<SellXTimeHandler> timeHandler, ISellXStateDirtyReceiver* stateDirtyReceiver)
    : _campaignState(std::move(campaignState)),
      _stateBag(_campaignState->state, [this] { MarkDirty(); }),
      _stateDirtyReceiver(stateDirtyReceiver),
      _timeHandler(std::move(timeHandler)),
      _data(std::move(data)) {}

SellXCampaign::~SellXCampaign() { Dispose(); }

const std::string& SellXCampaign::Name() const {
    // Static so that a reference can be returned when the data has no name.
    static const std::string none;
    return _data->Name ? *_data->Name : none;
}

std::shared_ptr<SellXEvent> SellXCampaign::GetEvent(const std::string& eventName) const {
    for (const auto& event : _events)
        if (event->Name() == eventName) return event;
    return nullptr;
}

void SellXCampaign::ProcessCampaignLifecycle(bool bypassEndCondition) {
    const platform::DateTime now = CurrentTime();
    // The end is tested first, so a campaign first seen after its window goes from Pending
    // straight to Ended. For a window from 10:00 to 12:00, a pass at 10:00 starts it and one at
    // 12:00 ends it.
    if (_willEndWhenPossible || now >= EndTime())
        TryEndCampaign("campaign end");
    else if (now >= StartTime())
        TryStartCampaign();

    // Reads the lifecycle again after the attempt above, so a campaign started in this pass has
    // its events processed here too, now with the caller's bypass flag.
    switch (_campaignState->lifecycle) {
        case Lifecycle::Started:
            for (const auto& event : _events) event->ProcessEventLifecycle(bypassEndCondition);
            break;
        case Lifecycle::WillEnd:
            if (!AnyEventRecordNotEnded()) {
                _campaignState->SetLifecycle(Lifecycle::Ended);
                MarkDirty();
            }
            break;
        default:
            break;
    }
}

void SellXCampaign::TryStartCampaign() {
    if (_campaignState->lifecycle != Lifecycle::Pending) return;
    _campaignState->SetLifecycle(Lifecycle::Started);
    for (const auto& event : _events) event->ProcessEventLifecycle(false);
    MarkDirty();
}

void SellXCampaign::TryEndCampaign(const std::string& endReason) {
    switch (_campaignState->lifecycle) {
        case Lifecycle::Pending:
            _campaignState->SetLifecycle(Lifecycle::Ended);
            MarkDirty();
            return;
        case Lifecycle::Started: {
            bool accepted = true;
            for (const auto& event : _events) {
                // Read before ForceEndEvent, which may change it.
                const EventLifecycle before = event->LifecycleSate();
                const bool alreadyEnding = before == EventLifecycle::WillEnd || before == EventLifecycle::Ended;
                // An event that is ending or ended on its own has nothing to refuse.
                const bool accepts = event->ForceEndEvent(endReason, false) || alreadyEnding;
                // The answer is computed before it is combined, so one refusal does not keep the
                // remaining events from being asked.
                accepted = accepted && accepts;
            }
            if (!accepted) {
                // The campaign stays Started and its events go on being processed; the flag makes
                // each later pass try the end again, whatever EndTime then says.
                _willEndWhenPossible = true;
                return;
            }
            // WillEnd waits for records that are still open; a later pass turns it into Ended.
            _campaignState->SetLifecycle(AnyEventRecordNotEnded() ? Lifecycle::WillEnd : Lifecycle::Ended);
            MarkDirty();
            return;
        }
        default:
            return;
    }
}

// Looks at the stored records rather than the live events. Null records are skipped, and no
// records at all count as ended.
bool SellXCampaign::AnyEventRecordNotEnded() const {
    for (const auto& [name, record] : _campaignState->events)
        if (record && record->lifecycle != EventLifecycle::Ended) return true;
    return false;
}

bool SellXCampaign::HasPendingTransitions() const {
    for (const auto& event : _events)
        if (event->HasPendingTransitions()) return true;
    return false;
}

std::vector<SellXCampaign::TransitionEntry> SellXCampaign::GetPendingTransitions() const {
    std::vector<TransitionEntry> entries;
    for (const auto& event : _events) {
        if (!event->HasPendingTransitions()) continue;
        SellXEvent* raw = event.get();
        // The callback captures a plain pointer and must not run after the event is destroyed.
        entries.emplace_back(event, [raw](platform::CancellationToken token) { return raw->TriggerTransition(token); });
    }
    return entries;
}

// Appends without clearing, so one list can collect the placements of several campaigns. Nothing
// is charged here; TriggerPlacement checks interest again when the callback runs, as limits may
// have been used up by then.
void SellXCampaign::GetPendingPlacements(PopupPlacement placement, std::vector<PlacementEntry>& into) const {
    for (const auto& event : _events) {
        auto* module = event->GetModule<PopupPlacementEventModule>();
        if (!module || !module->IsInterestedInPlacement(placement, true)) continue;
        into.emplace_back(event, [module](PopupPlacement wanted, platform::CancellationToken token) {
            return module->TriggerPlacement(wanted, token);
        });
    }
}

void SellXCampaign::Dispose() {
    // The destructor calls this as well, so an earlier explicit call must not dispose the events
    // twice.
    if (_disposed) return;
    _disposed = true;
    for (const auto& event : _events) event->Dispose();
}

void SellXCampaign::MarkDirty() {
    if (_stateDirtyReceiver) _stateDirtyReceiver->SetDirty();
}

}  // namespace quorvex

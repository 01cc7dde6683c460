/*
 * Builds campaigns and keeps three things in step by event name: the configuration, the persistent
 * record and the running event objects. New events go through one helper that adds them to both
 * the record and the campaign, while restored events reuse the state already stored. Patching
 * replaces the campaign's data first, then aborts events that were dropped, updates those that
 * remain and adds the new ones.
 */
#include "SellX/SellXSystem/SellXCampaignFactory.h"

#include "platform/Exceptions.h"

namespace quorvex {

using EventLifecycle = SellXEventState::LifecycleState;

// The name is checked before anything is stored, so a duplicate throws with the record and
// campaign unchanged by it. Events added earlier in the same loop stay: with two events named
// "sale", the first is kept and the second throws.
void SellXCampaignFactory::AddNewEvent(const std::shared_ptr<SellXCampaign>& campaign, const SellX_Event& data) const {
    auto event = _eventFactory->Create(data, campaign);
    auto& events = campaign->CampaignState()->events;
    // Refers to the string inside the state object, which the event and then the map keep alive,
    // so moving the event afterwards does no harm.
    const std::string& name = event->EventState()->name;
    if (events.count(name) != 0) throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
    events[name] = event->EventState();
    campaign->AddEvent(std::move(event));
}

std::pair<std::shared_ptr<SellXCampaign>, std::shared_ptr<SellXCampaignState>> SellXCampaignFactory::Create(
    std::shared_ptr<SellX_Campaign> data) const {
    auto record = std::make_shared<SellXCampaignState>();
    record->name = data->Name.value_or("");
    record->lifecycle = SellXCampaignState::LifecycleState::Pending;
    auto campaign = std::make_shared<SellXCampaign>(data, record, _timeHandler, _stateDirtyReceiver);
    for (const SellX_Event& event : data->Events) AddNewEvent(campaign, event);
    return {campaign, record};
}

std::shared_ptr<SellXCampaign> SellXCampaignFactory::Restore(std::shared_ptr<SellX_Campaign> data,
                                                           std::shared_ptr<SellXCampaignState> record) const {
    auto campaign = std::make_shared<SellXCampaign>(data, record, _timeHandler, _stateDirtyReceiver);
    for (const SellX_Event& event : data->Events) {
        const std::string name = event.Name.value_or("");
        auto stored = record->events.find(name);
        // An event that the configuration gained since the record was stored has no state yet and
        // is created as new.
        if (stored != record->events.end() && stored->second) {
            campaign->AddEvent(_eventFactory->Restore(event, stored->second, campaign));
        } else {
            AddNewEvent(campaign, event);
        }
    }
    bool settled = false;
    // What is left here has a record but no running object, so nothing would ever advance it. The
    // receiver is notified only if a record really changed.
    for (auto& [name, stored] : record->events) {
        if (!stored || stored->lifecycle == EventLifecycle::Ended || campaign->GetEvent(name)) continue;
        stored->SetLifecycle(EventLifecycle::Ended);
        settled = true;
    }
    if (settled && _stateDirtyReceiver) _stateDirtyReceiver->SetDirty();
    return campaign;
}

// The campaign's data is replaced before the events are touched, since an event reads its end
// limit from the campaign and must see the new one.
void SellXCampaignFactory::PatchCampaign(const std::shared_ptr<SellXCampaign>& campaign, std::shared_ptr<SellX_Campaign> data) const {
    campaign->UpdateData(data);
    const auto& events = campaign->Events();
    auto configured = [&](const std::string& name) -> const SellX_Event* {
        for (const SellX_Event& event : data->Events)
            if (event.Name.value_or("") == name) return &event;
        return nullptr;
    };
    // Without the bypass flag, a started event that refuses a forced end keeps running although it
    // is no longer configured. Nothing is removed from the list here, so the reverse iteration
    // stays valid.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (!configured((*it)->Name())) (*it)->ForceEndEvent("event aborted", false);
    // A copy, because AddNewEvent below appends to the live list; it also limits the "known" test
    // to events that existed before the patch.
    const std::vector<std::shared_ptr<SellXEvent>> running = events;
    for (const auto& event : running) {
        const SellX_Event* fresh = configured(event->Name());
        if (!fresh) continue;
        event->EventState()->name = fresh->Name.value_or("");
        SellXEvent::Triggers startTriggers = _eventFactory->CreateTriggers(*event, fresh->StartTriggers, TriggerType::TRIGGER_START);
        SellXEvent::Triggers endTriggers = _eventFactory->CreateTriggers(*event, fresh->EndTriggers, TriggerType::TRIGGER_END);
        // The event gets its own state object back, so its progress and start time survive and
        // only configuration and triggers change.
        event->UpdateData(*fresh, event->EventState(), std::move(startTriggers), std::move(endTriggers));
    }
    for (const SellX_Event& fresh : data->Events) {
        bool known = false;
        for (const auto& event : running) known = known || event->Name() == fresh.Name.value_or("");
        if (!known) AddNewEvent(campaign, fresh);
    }
}

}  // namespace quorvex

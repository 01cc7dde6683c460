/*
 * Turns event configuration into live event objects. Create parses the type text and fills a new
 * state record, while Restore takes over a stored record together with the type in it. Both end in
 * CreateEventForType, which picks the concrete class, initializes the event and only then attaches
 * its triggers. A type that cannot be parsed or built raises an exception, so a caller never
 * receives a half-built event.
 */
#include "SellX/SellXSystem/SellXEventFactory.h"

#include "platform/Exceptions.h"

#include "DataSource/SellX/SellXUtility.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "SellX/SellXSystem/SellXCampaign.h"
#include "SellX/SellXSystem/SellXPopupEvent.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"

namespace quorvex {

std::shared_ptr<SellXEvent> SellXEventFactory::Create(const SellX_Event& data, const std::shared_ptr<SellXCampaign>& campaign) const {
    const std::string typeText = data.EventType.value_or("");
    const auto type = SellXUtility::TryParseEventType(typeText);
    // Thrown before a state record exists, so a bad type text leaves nothing behind.
    if (!type) throw platform::ArgumentOutOfRangeException({}, "Could not parse SellX event type " + typeText);
    auto state = std::make_shared<SellXEventState>();
    state->ownerName = campaign->Name();
    state->name = data.Name.value_or("");
    state->lifecycle = SellXEventState::LifecycleState::PendingTrigger;
    state->type = *type;
    return CreateEventForType(*type, data, std::move(state), campaign);
}

std::shared_ptr<SellXEvent> SellXEventFactory::Restore(const SellX_Event& data, std::shared_ptr<SellXEventState> state,
                                                       const std::shared_ptr<SellXCampaign>& campaign) const {
    // The stored type decides the class, not data.EventType, so a restored event keeps its kind
    // even if the configured text has changed. It is copied out first because state is moved away
    // in the next call.
    const SellXEventType type = state->type;
    return CreateEventForType(type, data, std::move(state), campaign);
}

std::shared_ptr<SellXEvent> SellXEventFactory::CreateEventForType(SellXEventType type, const SellX_Event& data,
                                                                  std::shared_ptr<SellXEventState> state,
                                                                  const std::shared_ptr<SellXCampaign>& campaign) const {
    SellXEvent::CreationParameters parameters{data, std::move(state), campaign, _d.assetService, _d.stateDirtyReceiver,
                                              _d.timeHandler, _d.analyticsHandler, _d.eventLifetimePublisher};
    std::shared_ptr<SellXEvent> event;
    switch (type) {
        case SellXEventType::QuestsEvent:
            event = std::make_shared<SellXQuestsEvent>(std::move(parameters), _d.proxyService, _d.badgeSystem);
            break;
        case SellXEventType::CalendarEvent:
            event = std::make_shared<SellXCalendarEvent>(std::move(parameters), _d.proxyService, _d.badgeSystem);
            break;
        case SellXEventType::PopupEvent:
            event = std::make_shared<SellXPopupEvent>(std::move(parameters), _d.badgeSystem);
            break;
        default:
            throw platform::ArgumentOutOfRangeException({}, "Could not create Event of type " + std::to_string(static_cast<int32_t>(type)));
    }
    // Runs once make_shared has returned, when virtual calls reach the concrete class and
    // shared_from_this can be used; neither holds inside a base constructor.
    event->Initialize();
    // For an empty list the setter is not called at all, rather than called with an empty set.
    if (!data.StartTriggers.empty()) event->SetStartTriggers(CreateTriggers(*event, data.StartTriggers, TriggerType::TRIGGER_START));
    if (!data.EndTriggers.empty()) event->SetEndTriggers(CreateTriggers(*event, data.EndTriggers, TriggerType::TRIGGER_END));
    return event;
}

SellXEvent::Triggers SellXEventFactory::CreateTriggers(SellXEvent& event, const std::vector<SellX_Trigger>& list, TriggerType role) const {
    SellXEvent::Triggers triggers;
    triggers.reserve(list.size());
    // Triggers keep the order of the configured list, and a missing name is passed on as empty
    // text.
    for (const SellX_Trigger& trigger : list)
        triggers.push_back(_d.triggerFactory->Create(event, trigger.TriggerName.value_or(""), trigger.Values, role));
    return triggers;
}

}  // namespace quorvex

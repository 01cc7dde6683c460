/*
 * Prepares, starts and ends the event that hosts quests. InitializeEventData reads the badge,
 * template and segment data and notes which base template is in use. OnStart places the badge and
 * begins loading that template, and OnEnd undoes both. A badge tap opens nothing by itself but
 * returns a reaction that carries this event.
 */
#include "SellX/SellXSystem/SellXQuestsEvent.h"

#include "platform/json/JsonBinder.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

SellXQuestsEvent::SellXQuestsEvent(CreationParameters parameters, std::shared_ptr<ISellXProxyService>,
                                   std::shared_ptr<IBadgeSystem> badgeSystem)
    : SellXTemplateEvent(std::move(parameters), std::move(badgeSystem)) {}

std::string SellXQuestsEvent::badgeContext() {
    return _badgeSystem ? _badgeSystem->GetBadgeContext(_badgePlacement).value_or("") : std::string();
}

void SellXQuestsEvent::InitializeEventData(const SellX_Event& data) {
    InitializeBadgeAndTemplateData(data);
    // Missing segment data, or JSON that is not an object, gives default values instead of
    // reaching the binder.
    _questsSegmentData = data.SegmentData && data.SegmentData->is_object()
                             ? platform::JsonBinder::Read<SellX_QuestsSegmentData>(*data.SegmentData)
                             : SellX_QuestsSegmentData{};
    // An absent or empty id is skipped, so these steps never write an empty template id into the
    // bag.
    if (_questsSegmentData.DailyQuestsTemplateId && !_questsSegmentData.DailyQuestsTemplateId->empty())
        _templateData["_Var.DailyQuestsTemplateId"] = *_questsSegmentData.DailyQuestsTemplateId;
    if (_questsSegmentData.WeeklyQuestsTemplateId && !_questsSegmentData.WeeklyQuestsTemplateId->empty())
        _templateData["_Var.WeeklyQuestsTemplateId"] = *_questsSegmentData.WeeklyQuestsTemplateId;
    // Matters when the data is initialized more than once. The first run with template A has
    // nothing to unload and notes A; a run with B unloads A and notes B; another run with B
    // changes nothing.
    if (GetTemplateId() != _loadedBaseTemplateId) {
        if (!_loadedBaseTemplateId.empty()) UnloadTemplate(_loadedBaseTemplateId);
        _loadedBaseTemplateId = GetTemplateId();
    }
    RegisterKindAssets();
}

TemplateDataBag& SellXQuestsEvent::CreateTemplateData() {
    // The caller gets the stored bag by reference, so what it writes there stays in the event.
    AddEventData(_templateData);
    return _templateData;
}

AnyMap SellXQuestsEvent::GetGroupAnalyticsProperties() const {
    AnyMap properties;
    properties["sellx campaign name"] = CampaignName();
    properties["sellx event name"] = EventState()->name;
    return properties;
}

Task<SellXEvent::Reaction> SellXQuestsEvent::OnStart(CancellationToken) {
    // The badge's callback holds only a weak pointer, so it does not keep the event alive; once
    // the event is gone it returns an empty map.
    if (_hasBadgeEnabled) EmplaceBadge(CreateTemplateData(), [weak = weak_from_this()] {
            auto self = std::static_pointer_cast<SellXQuestsEvent>(weak.lock());
            return self ? self->GetGroupAnalyticsProperties() : AnyMap();
        });
    // Loading is not awaited, so the start finishes without waiting for the template.
    TaskExtensions::ForgetQuietly(LoadTemplate(GetTemplateId(), EventToken()), ForgetContexts::SellXQuestsEvent1);
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXQuestsEvent::OnEnd(CancellationToken) {
    RemoveBadge();
    UnloadTemplate(GetTemplateId());
    co_return nullptr;
}

Task<SellXEvent::Reaction> SellXQuestsEvent::OnBadge(std::string, CancellationToken) {
    auto reaction = std::make_shared<OpenQuestsReaction>();
    // shared_from_this returns the base type; the cast is sound because this object is a
    // SellXQuestsEvent.
    reaction->evt = std::static_pointer_cast<SellXQuestsEvent>(shared_from_this());
    reaction->source = "quests badge tapped";
    reaction->placement = "quests badge tapped";
    co_return reaction;
}

}  // namespace quorvex

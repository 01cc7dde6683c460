/*
 * Joins the template event base with the ISellXQuestsEvent interface, through which the event's
 * state bag is handed out. The segment data is read once per initialization and kept for later
 * queries.
 */
#pragma once

#include "SellX/ISellXQuestsEvent.h"
#include "SellX/SellXSystem/SellXTemplateEvent.h"

namespace quorvex {

// Hosts the daily and weekly quests: the quests system keeps its whole state in this event's bag.
class SellXQuestsEvent final : public SellXTemplateEvent, public ISellXQuestsEvent {
public:
    SellXQuestsEvent(CreationParameters parameters, std::shared_ptr<ISellXProxyService> proxyService,
                     std::shared_ptr<IBadgeSystem> badgeSystem);

    // Hands out the bag itself, not a copy, so writes by the caller are writes to the event's
    // state.
    StateBag& GetStateBag() override { return GetEventStateBag(); }
    const SellX_QuestsSegmentData& QuestsSegmentData() const { return _questsSegmentData; }
    TemplateDataBag& CreateTemplateData();
    // Same stored bag as CreateTemplateData, with event data added again on each call.
    TemplateDataBag& GetBadgeTemplateData() { return CreateTemplateData(); }
    AnyMap GetGroupAnalyticsProperties() const;
    std::string badgeContext() override;

protected:
    void InitializeEventData(const SellX_Event& data) override;
    platform::Task<Reaction> OnStart(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnEnd(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnBadge(std::string context, platform::CancellationToken cancellationToken) override;

private:
    SellX_QuestsSegmentData _questsSegmentData;
    // Base template id noted by the last InitializeEventData, empty before the first; a differing
    // id there unloads this one.
    std::string _loadedBaseTemplateId;
};

}  // namespace quorvex

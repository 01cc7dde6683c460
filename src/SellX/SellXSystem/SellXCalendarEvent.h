#pragma once

#include <cstdint>
#include <map>

#include "SellX/SellXSystem/SellXTemplateEvent.h"

namespace quorvex {

// A daily-reward calendar of up to seven days; its screen is the calendar state.
class SellXCalendarEvent final : public SellXTemplateEvent {
public:
    SellXCalendarEvent(CreationParameters parameters, std::shared_ptr<ISellXProxyService> proxyService,
                       std::shared_ptr<IBadgeSystem> badgeSystem);

    const std::map<int32_t, std::string>& dailyRewards() const { return _dailyRewards; }
    // The bag's "CurrentDayIndex" limited to the last day.
    int32_t CurrentTierIndex() const;
    TemplateDataBag& CreateTemplateData();
    TemplateDataBag& GetBadgeTemplateData() { return CreateTemplateData(); }
    AnyMap GetGroupAnalyticsProperties() const;
    std::string badgeContext() override { return {}; }

protected:
    void InitializeEventData(const SellX_Event& data) override;
    platform::Task<Reaction> OnStart(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnEnd(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnBadge(std::string context, platform::CancellationToken cancellationToken) override;

private:
    std::map<int32_t, std::string> _dailyRewards;
    std::string _loadedBaseTemplateId;
};

}  // namespace quorvex

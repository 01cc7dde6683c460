/*
 * Declares an event that answers badge taps and placements with reactions and shows nothing
 * itself. Badge and template handling come from SellXTemplateEvent; this class adds the placement
 * callback and the building of the popup reaction.
 */
#pragma once

#include "SellX/SellXSystem/SellXTemplateEvent.h"

namespace quorvex {

// An offer or announcement template, shown at its popup placements and when its badge is tapped.
class SellXPopupEvent final : public SellXTemplateEvent {
public:
    SellXPopupEvent(CreationParameters parameters, std::shared_ptr<IBadgeSystem> badgeSystem);

    platform::Task<Reaction> OnPlacement(PopupPlacement placement, std::string analyticsSource, platform::CancellationToken cancellationToken);
    // Not const, because it adds event data to the stored bag before returning it by value.
    TemplateDataBag GetTemplateData();
    void UpdateBadge();
    std::string badgeContext() override;

protected:
    void InitializeEventData(const SellX_Event& data) override;
    platform::Task<Reaction> OnStart(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnEnd(platform::CancellationToken cancellationToken) override;
    platform::Task<Reaction> OnBadge(std::string context, platform::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<ShowPopupReaction> MakeReaction(std::string placement);
    IBadgeSystem::AnalyticsSource AnalyticsSource();
};

}  // namespace quorvex

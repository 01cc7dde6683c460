#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/BadgeData.h"
#include "Data/BadgePlacement.h"
#include "Data/SellXEventScopeId.h"
#include "SellX/Badges/BadgeView.h"
#include "Shared/Templates/Contracts/EventData.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class IBadgePlacementProvider;
class ITemplateSellXEventProvider;
class StateBag;

// The live-operations badges on the hub's main screen: one per started event that has one.
class IBadgeSystem {
public:
    using AnalyticsSource = std::function<AnyMap()>;

    virtual ~IBadgeSystem() = default;

    // "GameStateMetagame" for each area; none without an area view.
    virtual std::optional<std::string> GetBadgeContext(BadgePlacement placement) = 0;
    virtual IBadgePlacementProvider* GetPlacementProvider() = 0;
    virtual bool AreBadgesInView() = 0;
    virtual void ShowAllImmediate() = 0;
    virtual void HideAllImmediate() = 0;
    virtual void EnableAllBadges() = 0;
    virtual void EnableBadges(const std::vector<SellXEventScopeId>& eventScopedIds) = 0;
    virtual void BringToFront() = 0;
    virtual void SendToBack() = 0;
    virtual void TeleportOutside() = 0;
    virtual void TeleportInside() = 0;
    // Completes when every badge has played its show animation; at once without badges.
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideAllAnimated(platform::CancellationToken token) = 0;
    virtual void Remove(const SellXEventScopeId& id) = 0;
    // The new badge, or none when the id already has one or the placement has no area.
    virtual platform::ObjectRef<BadgeView> Emplace(const SellXEventScopeId& eventScopedId, const BadgeData& badgeData,
                                                   BadgePlacement badgePlacement, const TemplateDataBag& viewData,
                                                   const EventData& eventData, AnalyticsSource getAnalyticsData,
                                                   StateBag* eventStateData, StateBag* campaignStateData,
                                                   std::function<void()> onAssetLoaded, ITemplateSellXEventProvider* sellXEventProvider,
                                                   platform::CancellationToken cancellationToken) = 0;
    // The scope id of the next badge tapped.
    virtual platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken token) = 0;
    virtual platform::Task<> UpdateBadge(platform::ObjectRef<BadgeView> badgeView, BadgePlacement placement, const BadgeData& badgeData,
                                         const EventData& eventData, bool updatePip, const TemplateDataBag& templateData,
                                         AnalyticsSource getAnalyticsProperties, StateBag* eventStateBag, StateBag* campaignStateBag,
                                         platform::CancellationToken eventCtsToken) = 0;
    virtual void SetMetaBadgesVisible(bool visible) = 0;
};

}  // namespace quorvex

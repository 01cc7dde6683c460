#pragma once

#include <cstdint>

#include "platform/di/ContainerBuilder.h"

#include "SellX/Badges/IBadgeSystem.h"

namespace quorvex {

// There are no badges without the live-operations screens: none is ever placed or tapped, and
// hiding them is only logged.
class StandInBadgeSystem final : public IBadgeSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    std::optional<std::string> GetBadgeContext(BadgePlacement) override { return std::nullopt; }
    IBadgePlacementProvider* GetPlacementProvider() override { return nullptr; }
    bool AreBadgesInView() override { return false; }
    void ShowAllImmediate() override {}
    void HideAllImmediate() override;
    void EnableAllBadges() override {}
    void EnableBadges(const std::vector<SellXEventScopeId>&) override {}
    void BringToFront() override {}
    void SendToBack() override {}
    void TeleportOutside() override {}
    void TeleportInside() override {}
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    void Remove(const SellXEventScopeId&) override {}
    platform::ObjectRef<BadgeView> Emplace(const SellXEventScopeId& eventScopedId, const BadgeData&, BadgePlacement, const TemplateDataBag&,
                                           const EventData&, AnalyticsSource, StateBag*, StateBag*, std::function<void()>,
                                           ITemplateSellXEventProvider*, platform::CancellationToken) override;
    // No badge is ever tapped: the wait ends only by its token.
    platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken token) override;
    platform::Task<> UpdateBadge(platform::ObjectRef<BadgeView>, BadgePlacement, const BadgeData&, const EventData&, bool,
                                 const TemplateDataBag&, AnalyticsSource, StateBag*, StateBag*, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    void SetMetaBadgesVisible(bool) override {}
    int32_t hideCount() const { return _hideCount; }

private:
    int32_t _hideCount = 0;
};

}  // namespace quorvex

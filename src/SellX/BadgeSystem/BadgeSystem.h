/*
 * Declares the hub's badge system and the configuration asset that refers to its two prefabs. The
 * system receives its services in one Dependencies value and serves callers through IBadgeSystem.
 * Badge views sit in a map keyed by campaign and event name, while the area view and its canvas
 * are held as separate object references. Taps travel through a shared event that carries the
 * tapped badge's scope id.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/ui/Canvas.h"

#include "Messages/Game/States.h"
#include "Messages/UI/Root.h"
#include "SellX/BadgeSystem/BadgePlacementView.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/TemplateResolver/ISellXTemplateResolver.h"

namespace quorvex {

// Declared by name only: Dependencies holds it in a shared_ptr, which needs no complete type here.
class IAssetService;

class BadgeSystemConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<BadgePlacementView> metagamePlacementPrefab;
    platform::ObjectRef<BadgeView> badgeViewPrefab;

    static void DescribeFields(platform::Fields<BadgeSystemConfiguration>& fields);
};

// The live-ops badges of the hub: the area view under the meta-visuals root, one badge view per
// event id, their order inside each area, and the taps on them.
class BadgeSystem final : public IBadgeSystem, public platform::IDisposable {
public:
    // Kept whole in _d, so the services and handlers held by shared_ptr live at least as long as
    // the system does.
    struct Dependencies {
        platform::ObjectRef<BadgeSystemConfiguration> config;
        std::shared_ptr<IAssetService> assetService;
        std::shared_ptr<ISellXTemplateResolver> templateResolver;
        std::shared_ptr<platform::IRequestHandler<IsStateInHierarchyRequest, IsStateInHierarchyResponse>> isStateInHierarchyHandler;
        std::shared_ptr<platform::IRequestHandler<UIRootRequest, UIRootResponse>> uiRootHandler;
        // A plain pointer among shared ones: holding it does not keep the subscriber alive, so its
        // owner has to.
        platform::ISubscriber<GameStateChangedMessage>* gameStateChangedSubscriber = nullptr;
    };

    explicit BadgeSystem(Dependencies dependencies);
    ~BadgeSystem() override;
    // The subscription and the badge map belong to one system, so copying is ruled out.
    BadgeSystem(const BadgeSystem&) = delete;
    BadgeSystem& operator=(const BadgeSystem&) = delete;

    std::optional<std::string> GetBadgeContext(BadgePlacement placement) override;
    IBadgePlacementProvider* GetPlacementProvider() override;
    bool AreBadgesInView() override;
    void ShowAllImmediate() override;
    void HideAllImmediate() override;
    void EnableAllBadges() override;
    void EnableBadges(const std::vector<SellXEventScopeId>& eventScopedIds) override;
    void BringToFront() override;
    void SendToBack() override;
    void TeleportOutside() override;
    void TeleportInside() override;
    platform::Task<> ShowAllAnimated(platform::CancellationToken token) override;
    platform::Task<> HideAllAnimated(platform::CancellationToken token) override;
    void Remove(const SellXEventScopeId& id) override;
    // BadgeView stores the StateBag and provider pointers it is given without owning them and uses
    // them again at each later resolve, so what they point to must outlive the badge.
    platform::ObjectRef<BadgeView> Emplace(const SellXEventScopeId& eventScopedId, const BadgeData& badgeData, BadgePlacement badgePlacement,
                                           const TemplateDataBag& viewData, const EventData& eventData, AnalyticsSource getAnalyticsData,
                                           StateBag* eventStateData, StateBag* campaignStateData, std::function<void()> onAssetLoaded,
                                           ITemplateSellXEventProvider* sellXEventProvider, platform::CancellationToken cancellationToken) override;
    platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken token) override;
    platform::Task<> UpdateBadge(platform::ObjectRef<BadgeView> badgeView, BadgePlacement placement, const BadgeData& badgeData,
                                 const EventData& eventData, bool updatePip, const TemplateDataBag& templateData,
                                 AnalyticsSource getAnalyticsProperties, StateBag* eventStateBag, StateBag* campaignStateBag,
                                 platform::CancellationToken eventCtsToken) override;
    void SetMetaBadgesVisible(bool visible) override;
    void Dispose() override;

    // The badge of an id; none when it has none.
    platform::ObjectRef<BadgeView> Find(const SellXEventScopeId& id) const;
    // Can be null, since the reference starts out empty.
    platform::Canvas* BadgesCanvas() const { return _badgesCanvas.Get(); }

private:
    using Key = std::pair<std::string, std::string>;
    // Two ids with the same campaign and event name share one key and so one map entry. The map
    // sorts by campaign first: ("a", "z") comes before ("b", "a").
    static Key KeyOf(const SellXEventScopeId& id) { return {id.CampaignName(), id.EventName()}; }

    void OnGameStateChanged();
    void SetSortingOrder(int32_t order);
    // Static, so it has no access to the badge map or the canvas: what it needs must come in as
    // arguments.
    static void Order(BadgeView& badge, platform::Transform& area, int32_t order);
    // Check the result for null: GetPlacementRoot gives none for a value outside the seven areas.
    platform::Transform* AreaOrWarn(const SellXEventScopeId& id, BadgePlacement placement) const;

    Dependencies _d;
    // The values are references that can turn null once a view is destroyed, so test Get() before
    // using an entry.
    std::map<Key, platform::ObjectRef<BadgeView>> _badges;
    platform::Subscription _gameStateSubscription;
    platform::ObjectRef<BadgePlacementView> _placementProvider;
    platform::ObjectRef<platform::Canvas> _badgesCanvas;
    int32_t _defaultCanvasSortingOrder = 0;
    // Shared, so a badge's tap callback can outlive the system harmlessly.
    std::shared_ptr<platform::Event<const SellXEventScopeId&>> _onBadgeClick = std::make_shared<platform::Event<const SellXEventScopeId&>>();
    bool _disposed = false;
};

}  // namespace quorvex

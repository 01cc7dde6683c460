/*
 * Keeps the badges by event id: it creates the badge layer, places each badge in an area of that
 * layer, forwards taps and switches visibility. The constructor builds the layer as the placement
 * provider, and the calls that need it do nothing or return an empty result when it is missing.
 * _badges maps a key made from the id to a reference, and an entry can outlive its badge, so code
 * that uses a badge tests the reference first. Dispose takes down the badges, then the layer, then
 * the subscription.
 */
#include "SellX/BadgeSystem/BadgeSystem.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "AssetManagement/AssetService.h"
#include "Constants/ForgetContexts.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Badges of the front layer draw over the hub's own screens.
constexpr int32_t FrontSortingOrder = 200;

std::string PlacementName(BadgePlacement placement) { return BadgePlacementNames.NameOrNumber(placement); }

}  // namespace

void BadgeSystemConfiguration::DescribeFields(platform::Fields<BadgeSystemConfiguration>& fields) {
    fields.Add("metagamePlacementPrefab", &BadgeSystemConfiguration::metagamePlacementPrefab);
    fields.Add("badgeViewPrefab", &BadgeSystemConfiguration::badgeViewPrefab);
}

PLATFORM_REGISTER_TYPE(BadgeSystemConfiguration)

BadgeSystem::BadgeSystem(Dependencies dependencies) : _d(std::move(dependencies)) {
    // The lambda holds a raw this, so Dispose has to end the subscription before the system is
    // destroyed.
    if (_d.gameStateChangedSubscriber)
        _gameStateSubscription = _d.gameStateChangedSubscriber->Subscribe([this](const GameStateChangedMessage&) { OnGameStateChanged(); });
    platform::Transform* root =
        _d.uiRootHandler ? _d.uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::MetaVisuals}).rootTransform.Get() : nullptr;
    const BadgeSystemConfiguration* config = _d.config.Get();
    if (config && config->metagamePlacementPrefab.Get()) {
        _placementProvider = platform::Instantiate(config->metagamePlacementPrefab.Get(), root, false);
        if (auto* view = _placementProvider.Get()) {
            _badgesCanvas = view->gameObject()->FindInChildren<platform::Canvas>(true);
            // Taken before any call can change the order, as SendToBack goes back to this value.
            if (auto* canvas = _badgesCanvas.Get()) _defaultCanvasSortingOrder = canvas->sortingOrder;
            view->Show();
        }
    }
}

BadgeSystem::~BadgeSystem() { Dispose(); }

void BadgeSystem::OnGameStateChanged() {
    // The message's content is not used; the state is asked for anew. Without a handler the badges
    // keep the visibility they have.
    if (!_d.isStateInHierarchyHandler) return;
    const bool inHub = _d.isStateInHierarchyHandler->Invoke(IsStateInHierarchyRequest{"GameStateMetagame"}).result;
    SetMetaBadgesVisible(inHub);
}

std::optional<std::string> BadgeSystem::GetBadgeContext(BadgePlacement placement) {
    auto* provider = _placementProvider.Get();
    return provider ? provider->GetPlacementContext(placement) : std::nullopt;
}

IBadgePlacementProvider* BadgeSystem::GetPlacementProvider() { return _placementProvider.Get(); }

bool BadgeSystem::AreBadgesInView() {
    auto* provider = _placementProvider.Get();
    return provider && provider->IsInView();
}

void BadgeSystem::ShowAllImmediate() {
    if (auto* provider = _placementProvider.Get()) provider->Show();
}

void BadgeSystem::HideAllImmediate() {
    if (auto* provider = _placementProvider.Get()) provider->Hide();
}

void BadgeSystem::EnableAllBadges() {
    for (auto& [key, badge] : _badges)
        if (auto* view = badge.Get()) view->gameObject()->SetActive(true);
}

void BadgeSystem::EnableBadges(const std::vector<SellXEventScopeId>& eventScopedIds) {
    for (auto& [key, badge] : _badges) {
        auto* view = badge.Get();
        if (!view) continue;
        // An id without a badge has no effect, and an empty list switches all live badges off.
        bool listed = false;
        for (const auto& id : eventScopedIds) listed = listed || KeyOf(id) == key;
        view->gameObject()->SetActive(listed);
    }
}

void BadgeSystem::SetSortingOrder(int32_t order) {
    auto* canvas = _badgesCanvas.Get();
    if (!canvas) return;
    // Read once before the loop, because the loop may rewrite the layer's own canvas. With the
    // layer at 10, an inner canvas at 12 and order 200, the inner one becomes 200 + (12 - 10) =
    // 202; going back to 10 gives 10 + (202 - 200) = 12 again.
    const int32_t current = canvas->sortingOrder;
    if (order == current) return;
    // The canvases inside keep their distances to the layer's own.
    for (auto* inner : canvas->gameObject()->FindAllInChildren<platform::Canvas>(true)) inner->sortingOrder = order + (inner->sortingOrder - current);
}

void BadgeSystem::BringToFront() { SetSortingOrder(FrontSortingOrder); }

void BadgeSystem::SendToBack() { SetSortingOrder(_defaultCanvasSortingOrder); }

void BadgeSystem::TeleportOutside() {
    if (auto* provider = _placementProvider.Get()) provider->TeleportOutside();
}

void BadgeSystem::TeleportInside() {
    if (auto* provider = _placementProvider.Get()) provider->TeleportInside();
}

platform::Task<> BadgeSystem::ShowAllAnimated(platform::CancellationToken token) {
    auto* provider = _placementProvider.Get();
    // Without a provider the result is an already completed task, so a caller that awaits it goes
    // on at once.
    return provider ? provider->ShowAllAnimated(std::move(token)) : platform::Task<>::Completed();
}

platform::Task<> BadgeSystem::HideAllAnimated(platform::CancellationToken token) {
    auto* provider = _placementProvider.Get();
    return provider ? provider->HideAllAnimated(std::move(token)) : platform::Task<>::Completed();
}

void BadgeSystem::Remove(const SellXEventScopeId& id) {
    if (id.CampaignName().empty() && id.EventName().empty()) throw platform::ArgumentNullException("id", "Cannot remove badge with empty id");
    auto found = _badges.find(KeyOf(id));
    if (found == _badges.end()) {
        GameLogger::LogInformation("[BadgeSystem] Trying to remove a badge which does not exist - (" + id.ToString() + ")");
        return;
    }
    // Copied out first, since erase invalidates the iterator. The entry is gone before the badge
    // is taken down, so Find does not return a badge that is being disposed.
    auto badge = found->second;
    _badges.erase(found);
    if (auto* view = badge.Get()) {
        view->Dispose();
        platform::Object::Destroy(view->gameObject());
    }
}

// Gives null both when the layer is gone and when the placement has no area. The warning is logged
// here, so callers only have to handle the null.
platform::Transform* BadgeSystem::AreaOrWarn(const SellXEventScopeId& id, BadgePlacement placement) const {
    auto* provider = _placementProvider.Get();
    platform::Transform* area = provider ? provider->GetPlacementRoot(placement) : nullptr;
    if (!area)
        GameLogger::LogWarning("[BadgeSystem] Trying to emplace badge with id (" + id.ToString() + ") at " + PlacementName(placement) +
                               " but placement is null");
    return area;
}

// Moves the badge in front of the first sibling with a higher order, passing over equal orders and
// children that have no BadgeView. The order is a parameter because callers run this before they
// hand the badge its new data.
void BadgeSystem::Order(BadgeView& badge, platform::Transform& area, int32_t order) {
    platform::Transform* own = badge.transform();
    for (int i = 0; i < area.childCount(); ++i) {
        platform::Transform* child = area.GetChild(i);
        if (child == own) continue;
        auto* other = child->gameObject()->GetComponent<BadgeView>();
        if (!other || other->Order() <= order) continue;
        const int ownIndex = own->GetSiblingIndex();
        // Taking the badge out shifts the siblings after it down by one. From index 0 with the
        // higher sibling at i = 2 it has to go to 1; from index 3 with that sibling at i = 1 it
        // goes to 1 itself.
        own->SetSiblingIndex(ownIndex < i ? i - 1 : i);
        return;
    }
}

platform::ObjectRef<BadgeView> BadgeSystem::Emplace(const SellXEventScopeId& eventScopedId, const BadgeData& badgeData,
                                                    BadgePlacement badgePlacement, const TemplateDataBag& viewData, const EventData&,
                                                    AnalyticsSource, StateBag* eventStateData, StateBag*, std::function<void()> onAssetLoaded,
                                                    ITemplateSellXEventProvider* sellXEventProvider,
                                                    platform::CancellationToken cancellationToken) {
    if (eventScopedId.CampaignName().empty() && eventScopedId.EventName().empty())
        throw platform::ArgumentNullException("eventScopedId", "Cannot add badge with empty id");
    const Key key = KeyOf(eventScopedId);
    // Only a live badge blocks the id. An entry whose badge is gone falls through and is
    // overwritten below.
    if (auto found = _badges.find(key); found != _badges.end() && found->second.Get()) {
        GameLogger::LogWarning("[BadgeSystem] Trying to emplace badge with id (" + eventScopedId.ToString() +
                               ") but a badge with the same id already exists");
        return {};
    }
    platform::Transform* area = AreaOrWarn(eventScopedId, badgePlacement);
    const BadgeSystemConfiguration* config = _d.config.Get();
    if (!area || !config || !config->badgeViewPrefab.Get()) return {};

    BadgeView* view = platform::Instantiate(config->badgeViewPrefab.Get(), area, false);
    Order(*view, *area, badgeData.order);
    view->Inject(_d.assetService, _d.templateResolver, sellXEventProvider);
    platform::ObjectRef<BadgeView> badge(view);
    _badges[key] = badge;

    // Badges get a weak pointer to the event and not this, so a tap that arrives after the event
    // is gone finds nothing to invoke.
    std::weak_ptr<platform::Event<const SellXEventScopeId&>> clicks = _onBadgeClick;
    auto onClick = [clicks](const SellXEventScopeId& id) {
        if (auto event = clicks.lock()) event->Invoke(id);
    };
    platform::ObjectRef<BadgePlacementView> provider = _placementProvider;
    auto isInView = [provider] {
        auto* placement = provider.Get();
        return placement && placement->IsInView();
    };
    // Everything comes in as a by-value parameter, which a coroutine keeps in its own frame;
    // captures would live in the lambda object, which is gone once this method returns. If
    // initializing throws, loaded is not called.
    auto initialize = [](platform::Task<> initializing, std::function<void()> loaded) -> platform::Task<> {
        co_await initializing;
        if (loaded) loaded();
    };
    auto initializing = view->Initialize(eventScopedId, badgePlacement, badgeData, viewData, eventStateData, std::move(onClick),
                                         std::move(isInView), cancellationToken);
    // Not awaited: the caller gets the badge back without waiting for its loading, and learns of
    // the end through onAssetLoaded.
    TaskExtensions::ForgetQuietly(initialize(std::move(initializing), std::move(onAssetLoaded)), ForgetContexts::BadgeSystem1);
    return badge;
}

platform::Task<SellXEventScopeId> BadgeSystem::GetBadgeClick(platform::CancellationToken token) {
    // Shared by both lambdas and this coroutine. The condition is polled in the Update phase, so
    // if two taps come between polls the later one is returned.
    auto tapped = std::make_shared<std::optional<SellXEventScopeId>>();
    auto subscription = _onBadgeClick->Subscribe([tapped](const SellXEventScopeId& id) { *tapped = id; });
    auto untilTapped = platform::WaitUntil([tapped] { return tapped->has_value(); }, platform::Phase::Update, token);
    const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(untilTapped));
    // Runs before the throw, so a cancelled wait leaves no listener behind.
    subscription.Dispose();
    if (cancelled || !tapped->has_value()) throw platform::OperationCanceledException();
    co_return **tapped;
}

platform::Task<> BadgeSystem::UpdateBadge(platform::ObjectRef<BadgeView> badgeView, BadgePlacement placement, const BadgeData& badgeData,
                                          const EventData&, bool updatePip, const TemplateDataBag& templateData, AnalyticsSource,
                                          StateBag* eventStateBag, StateBag*, platform::CancellationToken eventCtsToken) {
    BadgeView* view = badgeView.Get();
    if (!view) co_return;
    const SellXEventScopeId id = view->EventScopedId().value_or(SellXEventScopeId("", ""));
    // The placement is compared before UpdateData passes on the new one. When no area is found the
    // badge stays under its present parent, and its data is still updated.
    if (platform::Transform* area = AreaOrWarn(id, placement)) {
        if (placement != view->Placement()) view->transform()->SetParent(area, false);
        Order(*view, *area, badgeData.order);
    }
    co_await view->UpdateData(badgeData, placement, updatePip, templateData, eventStateBag, std::move(eventCtsToken));
}

void BadgeSystem::SetMetaBadgesVisible(bool visible) {
    if (auto* provider = _placementProvider.Get()) provider->SetMetagameVisible(visible);
}

platform::ObjectRef<BadgeView> BadgeSystem::Find(const SellXEventScopeId& id) const {
    auto found = _badges.find(KeyOf(id));
    // A reference that is found can still be empty if its badge was destroyed elsewhere, so check
    // Get() on the result.
    return found == _badges.end() ? platform::ObjectRef<BadgeView>() : found->second;
}

void BadgeSystem::Dispose() {
    // The destructor calls Dispose again after an explicit one; the flag turns that second call
    // into a no-op.
    if (_disposed) return;
    _disposed = true;
    for (auto& [key, badge] : _badges) {
        if (auto* view = badge.Get()) {
            view->Dispose();
            platform::Object::Destroy(view);
        }
    }
    _badges.clear();
    if (auto* provider = _placementProvider.Get()) provider->Dispose();
    _placementProvider = nullptr;
    _gameStateSubscription.Dispose();
}

}  // namespace quorvex

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/Popups/ISellXPopupSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"

namespace quorvex::sellxfakes {

// Live operations with no campaign: every call answers at once with nothing. Tests derive and
// override what they record.
class NoSellXSystem : public ISellXSystem {
public:
    void ProcessLifecycle(bool) override {}
    bool HasPendingTransitions() override { return false; }
    // Returns a reference to the member, so it stays valid as long as this object does. An
    // override must likewise return a map that outlives the call.
    const SellXCampaignMap& Campaigns() const override { return _campaigns; }
    // The reaction handler is never invoked, so a test waiting for a reaction has to override
    // this.
    platform::Task<> ProcessTransitions(PopupPlacement, SellXReactionHandler, const SellXEventTypeFilter*, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    // Forwards through the virtual call, so a test that overrides ProcessTransitions also sees the
    // transitions requested during a tutorial, with the same arguments.
    platform::Task<> ProcessTransitionsWhenTutorial(PopupPlacement placement, SellXReactionHandler handler, const SellXEventTypeFilter* filter,
                                                    platform::CancellationToken token) override {
        return ProcessTransitions(placement, std::move(handler), filter, token);
    }
    platform::Task<> ProcessPlacement(PopupPlacement, const SellXEventFilter*, SellXReactionHandler, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    SellXBadgeHandler GetBadgeHandler(const SellXEventScopeId&) override { return {}; }
    platform::Task<> WaitForAvailableSellXEventsProcessing(const SellXEventTypeFilter*, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    // No event is ever found and the predicate is not run. As a plain function pointer, it accepts
    // only lambdas that capture nothing.
    std::shared_ptr<SellXEvent> FindEvent(const SellXEventTypeFilter*, const SellXEventLifecycleFilter*, bool (*)(const SellXEvent&)) override {
        return nullptr;
    }

private:
    // Private and never filled here, so a derived test that needs campaigns overrides Campaigns
    // with a map of its own.
    SellXCampaignMap _campaigns;
};

// Badges that are never placed; tests override what they record.
class NoBadgeSystem : public IBadgeSystem {
public:
    std::optional<std::string> GetBadgeContext(BadgePlacement) override { return std::nullopt; }
    // Null, so code under test that asks for the provider must cope with there being none, or the
    // test must override this.
    IBadgePlacementProvider* GetPlacementProvider() override { return nullptr; }
    // Stays false even after a show call, because the fake keeps no visibility state.
    bool AreBadgesInView() override { return false; }
    void ShowAllImmediate() override {}
    void HideAllImmediate() override {}
    void EnableAllBadges() override {}
    void EnableBadges(const std::vector<SellXEventScopeId>&) override {}
    void BringToFront() override {}
    void SendToBack() override {}
    void TeleportOutside() override {}
    void TeleportInside() override {}
    platform::Task<> ShowAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    platform::Task<> HideAllAnimated(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    void Remove(const SellXEventScopeId&) override {}
    // Answers with an empty reference, the same result a caller sees when a badge is refused. The
    // click callback is discarded.
    platform::ObjectRef<BadgeView> Emplace(const SellXEventScopeId&, const BadgeData&, BadgePlacement, const TemplateDataBag&, const EventData&,
                                           AnalyticsSource, StateBag*, StateBag*, std::function<void()>, ITemplateSellXEventProvider*,
                                           platform::CancellationToken) override {
        return {};
    }
    // No tap can ever come, and a default id would look like one. The task therefore carries a
    // cancellation exception, thrown when it is awaited, whether or not the token was cancelled.
    platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken) override {
        return platform::Task<SellXEventScopeId>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
    }
    platform::Task<> UpdateBadge(platform::ObjectRef<BadgeView>, BadgePlacement, const BadgeData&, const EventData&, bool, const TemplateDataBag&,
                                 AnalyticsSource, StateBag*, StateBag*, platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    void SetMetaBadgesVisible(bool) override {}
};

// Popup taps that finish nothing and grant nothing.
class NoSellXPopupSystem : public ISellXPopupSystem {
public:
    // Finishes at once with a default ClickResult; the screens and badge tasks handed in are left
    // unused.
    platform::Task<ClickResult> HandleBackButtonClick(DynamicTemplate*, std::shared_ptr<SellXEvent>, std::string, std::string, bool,
                                                      std::shared_ptr<IResourceHudScreen>, std::shared_ptr<IResourceLocatorsController>,
                                                      std::shared_ptr<IHudScreen>, std::shared_ptr<IHudScreen>, BadgesTask, BadgesTask, BadgesTask,
                                                      platform::CancellationToken) override {
        return platform::Task<ClickResult>::FromResult(ClickResult{});
    }
    // Answers like the back button above, so both kinds of tap leave the caller with the same
    // neutral result.
    platform::Task<ClickResult> HandleComponentClick(DynamicComponent*, std::shared_ptr<SellXEvent>, std::string, std::string, bool, bool, bool,
                                                     std::shared_ptr<IResourceHudScreen>, std::shared_ptr<IResourceLocatorsController>,
                                                     std::shared_ptr<IHudScreen>, std::shared_ptr<IHudScreen>, BadgesTask, BadgesTask, BadgesTask,
                                                     platform::CancellationToken) override {
        return platform::Task<ClickResult>::FromResult(ClickResult{});
    }
};

}  // namespace quorvex::sellxfakes

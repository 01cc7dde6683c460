#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Messages/UI/Screens.h"
#include "SellX/Popups/ISellXPopupSystem.h"
#include "Shared/Templates/Contracts/ResolveError.h"

namespace quorvex {

class DynamicComponent;
class DynamicTemplate;
class IGameAnalyticsSystem;
class IPopupSystem;
class SellXEvent;

// The pattern the live-ops popup states share: report the template's resolution errors, then
// race the component click, the back key, the end of the event and the state's own waits on a
// fresh race token per pass.
class SellXPopupStateFlow {
public:
    using Wait = std::function<platform::Task<>(platform::CancellationToken)>;
    using ClickResult = ISellXPopupSystem::ClickResult;

    // What the calendar and quests states hand to the button handling with every click.
    struct ClickContext {
        std::shared_ptr<SellXEvent> evt;
        std::string placement;
        std::string templateId;
        std::shared_ptr<IResourceHudScreen> resourceHudScreen;
        std::shared_ptr<IResourceLocatorsController> resourceLocators;
        std::shared_ptr<IHudScreen> hudScreen;
        std::shared_ptr<IHudScreen> bottomHudScreen;
        ISellXPopupSystem::BadgesTask showBadgesTask;
        ISellXPopupSystem::BadgesTask hideBadgesTask;
        ISellXPopupSystem::BadgesTask onRewardsDispensed;
    };
    template <class Context>
    static ClickContext ClickContextOf(const Context& ctx, std::string templateId) {
        return ClickContext{ctx.evt,       ctx.placement,       std::move(templateId), ctx.resourceHudScreen, ctx.resourceLocatorsController,
                            ctx.hudScreen, ctx.bottomHudScreen, ctx.showBadgesTask,    ctx.hideBadgesTask,    ctx.onRewardsDispensed};
    }
    // A click handled without animation, with the HUD hidden and the popup kept open on a
    // purchase; a cancellation answers nothing.
    static platform::Task<ClickResult> HandleClick(std::shared_ptr<ISellXPopupSystem> buttons, DynamicComponent* component, ClickContext ctx,
                                                   platform::CancellationToken token);
    // The back key handed to the button handling without animation; a cancellation answers nothing.
    static platform::Task<ClickResult> HandleBackKey(std::shared_ptr<ISellXPopupSystem> buttons, DynamicTemplate* dynamicTemplate,
                                                     ClickContext ctx, platform::CancellationToken token);
    // Ends once the event should end and may be made to.
    static Wait WaitForEventEndTime(std::shared_ptr<SellXEvent> evt);

    SellXPopupStateFlow(std::shared_ptr<IPopupSystem> popupSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber);

    // The device back key ("GLOBAL" / "BackButton") sets isBackButtonClicked.
    void SubscribeBackKey();
    void DisposeBackKey() { _backKeySubscription.Dispose(); }

    // Each error reported as "popup event error" and logged under the tag; true when there were none.
    static bool ValidateErrors(const std::vector<ResolveError>& errors, SellXEvent& evt, const std::string& placement, const std::string& logTag,
                               IGameAnalyticsSystem* analytics);
    static std::string ErrorText(const ResolveError& error);

    // One pass: the index of the first wait to end, the others then cancelled; -1 when the state's
    // token was cancelled.
    static platform::Task<int> Race(std::vector<Wait> waits, platform::CancellationToken stateToken);

    platform::Task<> WaitForComponentClick(platform::CancellationToken raceToken);
    platform::Task<> WaitForBackButton(platform::CancellationToken raceToken);
    // Polls once per second of real time while keepWaiting holds.
    static platform::Task<> WaitWhileEverySecond(std::function<bool()> keepWaiting, platform::CancellationToken raceToken);
    // Real (unscaled) time.
    static platform::Task<> WaitMilliseconds(int64_t milliseconds, platform::CancellationToken raceToken);

    // Swallows a cancellation seen after `token` was cancelled, rethrows anything else.
    static void RethrowUnlessCancelledBy(const std::exception_ptr& failure, const platform::CancellationToken& token);

    DynamicComponent* clickedComponent = nullptr;
    bool isBackButtonClicked = false;

private:
    std::shared_ptr<IPopupSystem> _popupSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clickSubscriber;
    platform::Subscription _backKeySubscription;
};

}  // namespace quorvex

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
#include "Shared/quorvex-templates-shared/Templates/Contracts/ResolveError.h"

namespace quorvex {

class DynamicComponent;
class IGameAnalyticsSystem;
class IPopupSystem;
class SellXEvent;

// The pattern the live-ops popup states share: report the template's resolution errors, then
// race the component click, the back key, the end of the event and the state's own waits on a
// fresh race token per pass.
class SellXPopupStateFlow {
public:
    using Wait = std::function<platform::Task<>(platform::CancellationToken)>;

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

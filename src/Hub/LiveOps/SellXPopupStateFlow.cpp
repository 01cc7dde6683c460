/*
 * Turns the things a live-ops popup state waits for into tasks, races them and tells the caller
 * which one ended first. Race starts the waits on one shared token, returns the index of the
 * winner and cancels the rest. The click and back key waits leave their result in clickedComponent
 * and isBackButtonClicked, which the caller reads before the next pass clears them. HandleClick
 * and HandleBackKey then pass the input on to the button handling. SubscribeBackKey has to run
 * first, or no message sets the back key flag.
 */
#include "Hub/LiveOps/SellXPopupStateFlow.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SellXPopupStateFlow::SellXPopupStateFlow(std::shared_ptr<IPopupSystem> popupSystem,
                                         std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber)
    : _popupSystem(std::move(popupSystem)), _clickSubscriber(std::move(clickSubscriber)) {}

void SellXPopupStateFlow::SubscribeBackKey() {
    if (!_clickSubscriber) return;
    // The handler captures this, so the subscription must not outlive the object.
    _backKeySubscription = _clickSubscriber->Subscribe([this](const ButtonClickedMessage& message) {
        if (message.screenName == "GLOBAL" && message.buttonName == "BackButton") isBackButtonClicked = true;
    });
}

std::string SellXPopupStateFlow::ErrorText(const ResolveError& error) {
    // An error without an exception still gives a full line: for component "Title" the text is
    // "Template error - in (Title) Exception:" with nothing after the colon.
    const std::string type = error.exception ? error.exception->TypeName() : std::string("Exception");
    const std::string message = error.exception ? error.exception->Message() : std::string();
    return "Template error - in (" + error.component + ") " + type + ":" + message;
}

bool SellXPopupStateFlow::ValidateErrors(const std::vector<ResolveError>& errors, SellXEvent& evt, const std::string& placement,
                                         const std::string& logTag, IGameAnalyticsSystem* analytics) {
    if (errors.empty()) return true;
    const AnyMap properties = evt.GetAnalyticsProperties();
    for (const auto& error : errors) {
        const std::string text = ErrorText(error);
        // Without an analytics system the report is skipped, but the error is still logged and the
        // result is still false.
        if (analytics) GameAnalyticsExtension::ReportSellXPopupError(*analytics, &properties, placement, text);
        GameLogger::LogError("[" + logTag + "] " + text);
    }
    return false;
}

platform::Task<SellXPopupStateFlow::ClickResult> SellXPopupStateFlow::HandleClick(std::shared_ptr<ISellXPopupSystem> buttons,
                                                                                 DynamicComponent* component, ClickContext ctx,
                                                                                 platform::CancellationToken token) {
    try {
        auto handling = buttons->HandleComponentClick(component, ctx.evt, ctx.placement, ctx.templateId, false, false, false, ctx.resourceHudScreen,
                                                      ctx.resourceLocators, ctx.hudScreen, ctx.bottomHudScreen, ctx.showBadgesTask,
                                                      ctx.hideBadgesTask, ctx.onRewardsDispensed, token);
        // Awaited inside the try, so a cancellation thrown while the handling is suspended is
        // caught here; other exceptions pass on to the caller.
        co_return co_await handling;
    } catch (const platform::OperationCanceledException&) {
    }
    co_return ClickResult{};
}

platform::Task<SellXPopupStateFlow::ClickResult> SellXPopupStateFlow::HandleBackKey(std::shared_ptr<ISellXPopupSystem> buttons,
                                                                                   DynamicTemplate* dynamicTemplate, ClickContext ctx,
                                                                                   platform::CancellationToken token) {
    try {
        auto handling = buttons->HandleBackButtonClick(dynamicTemplate, ctx.evt, ctx.placement, ctx.templateId, false, ctx.resourceHudScreen,
                                                       ctx.resourceLocators, ctx.hudScreen, ctx.bottomHudScreen, ctx.showBadgesTask,
                                                       ctx.hideBadgesTask, ctx.onRewardsDispensed, token);
        co_return co_await handling;
    } catch (const platform::OperationCanceledException&) {
    }
    co_return ClickResult{};
}

SellXPopupStateFlow::Wait SellXPopupStateFlow::WaitForEventEndTime(std::shared_ptr<SellXEvent> evt) {
    return [evt = std::move(evt)](platform::CancellationToken race) {
        // Both conditions have to hold in the same check: an event that should end but cannot be
        // forced to yet keeps the wait going. The captured shared_ptr keeps the event alive while
        // it is polled.
        return WaitWhileEverySecond([evt] { return !(evt->shouldEnd() && evt->CanBeForcedToEnd()); }, race);
    };
}

platform::Task<int> SellXPopupStateFlow::Race(std::vector<Wait> waits, platform::CancellationToken stateToken) {
    // Leaves before a wait is started, so the results of the previous pass stay untouched.
    if (stateToken.IsCancellationRequested()) co_return -1;
    platform::CancellationTokenSource raceSource;
    // Linked to both sources: the waits stop when the race is decided and also when the state
    // itself is cancelled.
    auto raceToken = platform::CancellationTokenSource::CreateLinkedTokenSource({raceSource.Token(), stateToken});
    std::vector<platform::Task<>> racing;
    racing.reserve(waits.size());
    // A wait ends quietly when the race is called off; only its end matters here.
    for (auto& wait : waits) racing.push_back(platform::Task<>(platform::SuppressCancellationThrow(wait(raceToken.Token()))));
    const int winner = co_await platform::WhenAny(std::move(racing));
    // Cancelling the state ends the waits too, so the winner's index would mean nothing then. With
    // waits {click, back key} a back key press gives 1, but -1 if the state was cancelled
    // meanwhile.
    if (stateToken.IsCancellationRequested()) co_return -1;
    raceSource.Cancel();
    co_return winner;
}

platform::Task<> SellXPopupStateFlow::WaitForComponentClick(platform::CancellationToken raceToken) {
    // Cleared first, so a pass won by another wait does not show the click of an earlier pass.
    clickedComponent = nullptr;
    auto clicking = _popupSystem->GetComponentClick(raceToken);
    DynamicComponent* clicked = co_await clicking;
    // A lost race may end after its state is gone: only a live race touches the state.
    if (raceToken.IsCancellationRequested()) co_return;
    clickedComponent = clicked;
}

platform::Task<> SellXPopupStateFlow::WaitForBackButton(platform::CancellationToken raceToken) {
    // Drops a press made before this wait began; it takes a new one to end the wait.
    isBackButtonClicked = false;
    auto untilPressed = platform::WaitUntil([this] { return isBackButtonClicked; }, platform::Phase::Update, raceToken);
    co_await platform::SuppressCancellationThrow(std::move(untilPressed));
}

platform::Task<> SellXPopupStateFlow::WaitWhileEverySecond(std::function<bool()> keepWaiting, platform::CancellationToken raceToken) {
    // The condition is tested before the first delay, so a wait whose condition is already false
    // ends at once. After a cancellation the delay returns quietly and this test ends the loop.
    while (!raceToken.IsCancellationRequested() && keepWaiting()) {
        auto second = platform::DelayMilliseconds(1000, platform::DelayType::Unscaled, raceToken);
        co_await platform::SuppressCancellationThrow(std::move(second));
    }
}

platform::Task<> SellXPopupStateFlow::WaitMilliseconds(int64_t milliseconds, platform::CancellationToken raceToken) {
    auto pause = platform::DelayMilliseconds(milliseconds, platform::DelayType::Unscaled, raceToken);
    co_await platform::SuppressCancellationThrow(std::move(pause));
}

void SellXPopupStateFlow::RethrowUnlessCancelledBy(const std::exception_ptr& failure, const platform::CancellationToken& token) {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::OperationCanceledException&) {
        // The bare throw passes on the original exception. Failures of other types do not match
        // this handler and leave through the rethrow above.
        if (!token.IsCancellationRequested()) throw;
    }
}

}  // namespace quorvex

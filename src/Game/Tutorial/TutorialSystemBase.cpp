/*
 * Turns tutorial steps into requests to injected handlers and keeps the hide functions that come
 * back. A tooltip is looked up in the configuration, given a locator and then requested. A pointer
 * hint goes out directly or after a delay that ends in the direct route, and both routes wait
 * while the pause flag is set. One cancellation source covers the waiting delayed hint, so a newer
 * hint or a hide can drop it, and another ends the steps when the tutorial is disposed.
 */
#include "Game/Tutorial/TutorialSystemBase.h"

#include "Constants/MagicNumbers.h"
#include "Data/Tooltips/TooltipTextOnlyRequestData.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

TutorialSystemBase::TutorialSystemBase(
    TooltipHandler tooltipHandler, PointerHintHandler pointerHintHandler, LocalizationHandler localizationHandler,
    GetCompletedHandler getTutorialCompletedHandler, SetCompletedHandler setTutorialCompletedHandler,
    const FeatureEnabledHandler& featureEnabledHandler,
    platform::ObjectRef<TutorialConfiguration> tutorialConfiguration, ScreenLocatorHandler screenLocatorsHandler,
    const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
    ShowFocusOverlayHandler showFocusOverlayHandler)
    : _tooltipHandler(std::move(tooltipHandler)), _localizationHandler(std::move(localizationHandler)),
      _pointerHintHandler(std::move(pointerHintHandler)), _screenLocatorsHandler(std::move(screenLocatorsHandler)),
      _getTutorialCompletedHandler(std::move(getTutorialCompletedHandler)),
      _setTutorialCompletedHandler(std::move(setTutorialCompletedHandler)),
      _showFocusOverlayHandler(std::move(showFocusOverlayHandler)),
      _tutorialConfiguration(std::move(tutorialConfiguration)) {
    // Asked once, here, and kept as a flag. Without a handler the feature counts as disabled.
    _isFeatureEnabled = featureEnabledHandler && featureEnabledHandler->Invoke({}).isEnabled;
    if (glomiteTierSubscriber) {
        // The callback holds a bare this, so the subscription must end before the object does;
        // Dispose releases it.
        _onGlomiteTierCompletedDisposable = glomiteTierSubscriber->Subscribe(
            [this](const GlomiteTierCompletedMessage& message) { OnGlomiteTierCompletedMessage(message); });
    }
}

// Covers an owner that destroys the object without calling Dispose, so step tokens are still
// cancelled.
TutorialSystemBase::~TutorialSystemBase() { _disposeCts.Cancel(); }

void TutorialSystemBase::Dispose() {
    _onGlomiteTierCompletedDisposable.Dispose();
    // Clearing the pause lets the WaitUntil conditions come true, so a paused hint is not left
    // waiting on a flag that nobody will lower. The cancelled tokens below are what keep it from
    // going on as usual.
    _isReminderHintPaused = false;
    if (_showPointerDelayedCts) _showPointerDelayedCts->Cancel();
    _disposeCts.Cancel();
}

// Static and handed its handler, because this class stores no analytics handler of its own.
void TutorialSystemBase::ReportStep(const AnalyticsHandler& analyticsHandler, const std::string& eventName, TutorialType step) {
    if (!analyticsHandler) return;
    GameAnalyticsRequest request;
    request.eventName = eventName;
    request.eventProperties["tutorial_step"] = ToString(step);
    request.reportImmediate = false;
    analyticsHandler->Invoke(request);
}

// The linked source is a temporary that is gone when this returns, so the result depends on the
// token keeping the link to both parents alive. Callers pass it on instead of their own token;
// otherwise Dispose could not end the step.
platform::CancellationToken TutorialSystemBase::StepToken(const platform::CancellationToken& token) const {
    return platform::CancellationTokenSource::CreateLinkedTokenSource({token, _disposeCts.Token()}).Token();
}

// Reminder hints do not count: they leave _shownPointerHintType at None, so a reminder alone gives
// false. With the feature disabled the result is false whatever is on screen.
bool TutorialSystemBase::IsTutorialPlaying() {
    return _isFeatureEnabled &&
           (_shownTooltipType != TutorialTooltipType::None || _shownPointerHintType != PointerHintType::None);
}

bool TutorialSystemBase::IsTutorialCompleted(TutorialType type) {
    // A missing handler throws instead of reading as "not completed", which would make a finished
    // tutorial look new.
    if (!_getTutorialCompletedHandler)
        throw platform::NullReferenceException("[TutorialSystemBase] _getTutorialCompletedHandler reference is missing!");
    return _getTutorialCompletedHandler->Invoke({type}).isCompleted;
}

void TutorialSystemBase::SetTutorialAsCompleted(TutorialType type) {
    if (!_setTutorialCompletedHandler)
        throw platform::NullReferenceException("[TutorialSystemBase] _setTutorialCompletedHandler reference is missing!");
    _setTutorialCompletedHandler->Invoke({type});
}

platform::Task<> TutorialSystemBase::ShowTooltipLocalized(TutorialTooltipType type,
                                                          platform::CancellationToken cancellationToken) {
    // The type must have an entry in the dictionary, and the configuration reference must be set.
    // ShowTooltip looks the same entry up again for its layout.
    const ChatBubbleDataEntry& entry = _tutorialConfiguration->tutorialLocalData.chatBubbleDataDict.At(type);
    auto data = std::make_shared<TooltipTextOnlyRequestData>();
    // Without a localization handler the text keeps its default value and the tooltip is still
    // requested.
    if (_localizationHandler) data->localizedText = _localizationHandler->Invoke(LocalizedStringRequest(entry.localizationKey)).localizedText;
    return ShowTooltip(type, std::move(data), std::move(cancellationToken));
}

platform::Task<> TutorialSystemBase::ShowTooltip(TutorialTooltipType type, std::shared_ptr<ITooltipRequestData> data,
                                                 platform::CancellationToken cancellationToken) {
    if (!_tooltipHandler)
        throw platform::NullReferenceException("[TutorialSystemBase] : TooltipHandler reference is missing");
    const ChatBubbleDataEntry& entry = _tutorialConfiguration->tutorialLocalData.chatBubbleDataDict.At(type);
    // The same context goes to the screen locator and into the tooltip request, so both are keyed
    // by the tooltip type.
    const std::any context = type;
    // Without a locator handler this default response is what fills the request's locator and
    // position fields.
    GetScreenLocatorResponse located;
    if (_screenLocatorsHandler) located = _screenLocatorsHandler->Invoke({context});

    ShowTooltipRequest request;
    request.shouldAutoClose = MagicNumbers::TUTORIAL_TOOLTIP_SHOULD_AUTO_CLOSE;
    request.delayToAutoClose = static_cast<float>(MagicNumbers::TUTORIAL_TOOLTIP_DELAY_TO_AUTO_CLOSE);
    request.tooltipContext = context;
    request.keepOnTopWhenHiding = MagicNumbers::TUTORIAL_TOOLTIP_KEEP_ON_TOP_WHEN_HIDING;
    // The linked token replaces the caller's, so the tooltip request is also cancelled on Dispose.
    request.externalCancellationToken = StepToken(cancellationToken);
    request.requestData = std::move(data);
    request.tooltipViewInfo = entry.tooltipViewInfo;
    request.tooltipPositionalParams = entry.tooltipPositionalParams;
    request.locator = located.locator;
    request.targetPositionInCanvas = located.inScreenSpace;
    request.useScreenRootCanvas = true;
    ShowTooltipResponse response = _tooltipHandler->Invoke(request);
    // Appended, not replaced, since several tooltips may be open at once, whereas
    // _shownTooltipType remembers just the latest. Showing A and then B leaves two hide functions
    // and the type B.
    if (response.hideBubbleMethod) _hideTooltipFuncs.push_back(response.hideBubbleMethod);
    _shownTooltipType = type;
    // Covers the appearing only; closing goes through the stored hide function.
    return response.appearTask;
}

platform::Task<> TutorialSystemBase::HideAllTutorialTooltips() {
    // Reset before any hiding finishes, so IsTutorialPlaying stops counting tooltips at once, even
    // while they are still disappearing.
    _shownTooltipType = TutorialTooltipType::None;
    std::vector<platform::Task<>> hiding;
    // Every hide function is called before the combined wait, so no tooltip has to wait for the
    // one before it to close.
    for (const auto& hide : _hideTooltipFuncs) hiding.push_back(hide());
    _hideTooltipFuncs.clear();
    if (hiding.empty()) return platform::Task<>::Completed();
    return platform::WhenAll(std::move(hiding));
}

// The argument is unnamed because the result does not depend on it.
PointerHintType TutorialSystemBase::GetPointerHintTypeFromHintType(ReminderHintType) {
    return PointerHintType::TutorialOpenEvolveMenu;
}

platform::Task<> TutorialSystemBase::ShowPointerHint(platform::ObjectRef<platform::Transform> locator,
                                                     bool targetInCanvas, PointerHintType hintType,
                                                     ReminderHintType reminderType,
                                                     platform::CancellationToken cancellationToken) {
    if (!_pointerHintHandler)
        throw platform::NullReferenceException("[TutorialSystemBase] :  PointerHintHandler reference is missing");
    // Records the type as passed, before a reminder's type is substituted. With None, the field
    // stays None and the reminder flag is set, yet the request carries TutorialOpenEvolveMenu.
    _shownPointerHintType = hintType;
    // Drops a delayed hint that is still waiting, which would otherwise appear later on top of
    // this one.
    if (_showPointerDelayedCts) _showPointerDelayedCts->Cancel();
    if (hintType == PointerHintType::None) {
        _isShowingReminderHint = true;
        hintType = GetPointerHintTypeFromHintType(reminderType);
    }
    // This method is not a coroutine, so the handler check and the state changes above happen
    // during the call itself and do not depend on the task being awaited.
    return ShowPointerHintAsync(this, std::move(locator), targetInCanvas, hintType, StepToken(cancellationToken));
}

// Works through a raw pointer across its waits, so the object must stay alive until the task ends.
// The other parameters are taken by value, which keeps them valid in the coroutine frame after the
// caller has returned.
platform::Task<> TutorialSystemBase::ShowPointerHintAsync(TutorialSystemBase* self,
                                                          platform::ObjectRef<platform::Transform> locator,
                                                          bool targetInCanvas, PointerHintType hintType,
                                                          platform::CancellationToken token) {
    if (self->_isReminderHintPaused) {
        // The token must be part of this wait, or a step cancelled during a pause would stay here
        // until the pause is lifted.
        auto resumed = platform::WaitUntil([self] { return !self->_isReminderHintPaused; }, token);
        co_await resumed;
    }
    ShowPointerHintRequest request;
    request.locator = std::move(locator);
    request.isTargetPositionInCanvas = targetInCanvas;
    request.hintType = hintType;
    request.externalCancellationToken = token;
    request.showWithoutParams = false;
    ShowPointerHintResponse response = self->_pointerHintHandler->Invoke(request);
    // Stored before the show task is awaited, so HidePointerHint can already remove a hint that is
    // still appearing.
    self->_hideCurrentPointerHintMethod = response.hidePointerHintMethod;
    co_await response.showTask;
}

platform::Task<> TutorialSystemBase::ShowPointerHintDelayed(platform::ObjectRef<platform::Transform> locator,
                                                            bool targetInCanvas, PointerHintType hintType,
                                                            ReminderHintType reminderType, float delay,
                                                            platform::CancellationToken cancellationToken) {
    // State is set before the delay starts, so a tutorial hint counts as playing while it is still
    // waiting to appear.
    _shownPointerHintType = hintType;
    if (hintType == PointerHintType::None) _isShowingReminderHint = true;
    if (_hideCurrentPointerHintMethod) _hideCurrentPointerHintMethod();
    // Cancelled before being replaced, because afterwards the field refers to the new source and
    // this class could no longer reach the old one.
    if (_showPointerDelayedCts) _showPointerDelayedCts->Cancel();
    _showPointerDelayedCts = platform::CancellationTokenSource();
    // Two tokens go on to the coroutine: the linked one also ends when this particular delay is
    // superseded, while the caller's lives on into the hint that is finally shown.
    const platform::CancellationToken callerToken = StepToken(cancellationToken);
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({_showPointerDelayedCts->Token(), callerToken});
    return ShowPointerHintDelayedAsync(this, std::move(locator), targetInCanvas, hintType, reminderType, delay,
                                       linked.Token(), callerToken);
}

platform::Task<> TutorialSystemBase::ShowPointerHintDelayedAsync(TutorialSystemBase* self,
                                                                 platform::ObjectRef<platform::Transform> locator,
                                                                 bool targetInCanvas, PointerHintType hintType,
                                                                 ReminderHintType reminderType, float delay,
                                                                 platform::CancellationToken linked,
                                                                 platform::CancellationToken callerToken) {
    // Scaled delay, waiting on the linked token, so a newer hint, HidePointerHint, the caller or
    // Dispose can each cut it short.
    co_await platform::Delay(delay, platform::DelayType::Scaled, linked);
    if (self->_isReminderHintPaused) {
        auto resumed = platform::WaitUntil([self] { return !self->_isReminderHintPaused; }, callerToken);
        co_await resumed;
    }
    // The pause wait above listens to the caller's token only. A newer hint or HidePointerHint
    // during the pause cancels the linked token instead, and this check keeps the outdated hint
    // from appearing.
    if (linked.IsCancellationRequested()) co_return;
    // Must pass the caller's token, not the linked one: ShowPointerHint starts by cancelling
    // _showPointerDelayedCts, the source behind the linked token, so the hint would be cancelled
    // before it was shown.
    co_await self->ShowPointerHint(std::move(locator), targetInCanvas, hintType, reminderType, callerToken);
}

platform::Task<> TutorialSystemBase::ShowPointerHintWithoutParams(platform::CancellationToken cancellationToken) {
    // Only the reminder flag is set. _shownPointerHintType is left alone, and this route neither
    // checks the pause nor touches a waiting delayed hint.
    _isShowingReminderHint = true;
    ShowPointerHintRequest request;
    request.showWithoutParams = true;
    request.hintType = static_cast<PointerHintType>(0);
    request.externalCancellationToken = StepToken(cancellationToken);
    ShowPointerHintResponse response = _pointerHintHandler->Invoke(request);
    _hideCurrentPointerHintMethod = response.hidePointerHintMethod;
    return response.showTask;
}

void TutorialSystemBase::HidePointerHint() {
    // Also reaches a hint that is still in its delay and has no hide function yet.
    if (_showPointerDelayedCts) _showPointerDelayedCts->Cancel();
    _shownPointerHintType = PointerHintType::None;
    _isShowingReminderHint = false;
    // Moved out and then cleared, because a moved-from std::function has an unspecified value.
    // With the field empty before the call, a second HidePointerHint does not run the same
    // function again.
    if (auto hide = std::move(_hideCurrentPointerHintMethod)) {
        _hideCurrentPointerHintMethod = nullptr;
        // Nobody awaits the hiding, so its cancellation is suppressed here instead of surfacing
        // from a forgotten task.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(hide()), "TutorialSystemBase1");
    }
}

platform::Task<> TutorialSystemBase::ShowFocusOverlay(FocusObjects canvases, platform::CancellationToken cancellationToken) {
    ShowFocusOverlayRequest request;
    request.objectsToFocus = std::move(canvases);
    request.externalCancellation = StepToken(cancellationToken);
    ShowFocusOverlayResponse response = _showFocusOverlayHandler->Invoke(request);
    // A second overlay overwrites this function, so HideFocusOverlay reaches only the latest one.
    _hideFocusOverlayMethod = response.hideFocusOverlayMethod;
    return response.showFocusTask;
}

void TutorialSystemBase::HideFocusOverlay() {
    // Taken out of the field before it is called, so calling this twice, or with no overlay open,
    // does nothing more.
    if (auto hide = std::move(_hideFocusOverlayMethod)) {
        _hideFocusOverlayMethod = nullptr;
        hide();
    }
}

void TutorialSystemBase::OnGlomiteTierCompletedMessage(const GlomiteTierCompletedMessage&) {
    // Only the arrival of the message matters; its content is ignored.
    _didCompleteGlomiteTierForCurrentSession = true;
}

}  // namespace quorvex

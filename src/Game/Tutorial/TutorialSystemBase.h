/*
 * Gives tutorials a common base built on request handlers instead of concrete services. The show
 * methods return a task for the caller to await and, once the handler has answered, keep its hide
 * function for the matching hide method. State sits in protected fields that derived classes may
 * read and change, while the public accessors only read it. Nothing here is locked, so calls and
 * task continuations must not run on several threads at once.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Data/PointerHintType.h"
#include "Data/ReminderHintType.h"
#include "Data/TutorialType.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "Game/Tutorial/TutorialConfiguration.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Collecting.h"
#include "Messages/PlayerState/Tutorial.h"
#include "Messages/UI/FocusOverlay.h"
#include "Messages/UI/PointerHint.h"
#include "Messages/UI/ScreenLocator.h"
#include "Messages/UI/Tooltip.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// What the level and hub tutorials share: completion flags, chat bubbles, the pointing finger and
// the focus overlay. Every wait of a step also ends when the tutorial is disposed with its scope.
class TutorialSystemBase : public platform::IDisposable {
public:
    // Shared pointers, so the tutorial keeps its handlers alive for as long as it exists, and an
    // empty one means that the handler is absent.
    template <typename Request, typename Response>
    using Handler = std::shared_ptr<platform::IRequestHandler<Request, Response>>;
    using TooltipHandler = Handler<ShowTooltipRequest, ShowTooltipResponse>;
    using PointerHintHandler = Handler<ShowPointerHintRequest, ShowPointerHintResponse>;
    using LocalizationHandler = Handler<LocalizedStringRequest, LocalizedStringResponse>;
    using GetCompletedHandler = Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>;
    using SetCompletedHandler = Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>;
    using FeatureEnabledHandler = Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>;
    using ScreenLocatorHandler = Handler<GetScreenLocatorRequest, GetScreenLocatorResponse>;
    using ShowFocusOverlayHandler = Handler<ShowFocusOverlayRequest, ShowFocusOverlayResponse>;
    using FocusObjects = std::vector<std::pair<platform::ObjectRef<platform::Canvas>, bool>>;
    using AnalyticsHandler = Handler<GameAnalyticsRequest, GameAnalyticsResponse>;

    // The feature handler and the message subscriber are used only during construction and are not
    // stored; both may be null. The rest are kept for later calls.
    TutorialSystemBase(TooltipHandler tooltipHandler, PointerHintHandler pointerHintHandler,
                       LocalizationHandler localizationHandler, GetCompletedHandler getTutorialCompletedHandler,
                       SetCompletedHandler setTutorialCompletedHandler,
                       const FeatureEnabledHandler& featureEnabledHandler,
                       platform::ObjectRef<TutorialConfiguration> tutorialConfiguration,
                       ScreenLocatorHandler screenLocatorsHandler,
                       const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
                       ShowFocusOverlayHandler showFocusOverlayHandler);
    ~TutorialSystemBase() override;

    // Ends the subscription, lifts the pause and cancels running steps. It does not call the
    // stored hide functions, so closing what is on screen rests on the handlers reacting to their
    // cancelled tokens.
    void Dispose() override;
    // Virtual so that a derived tutorial can widen or narrow what counts as playing.
    virtual bool IsTutorialPlaying();

    bool IsTutorialEnabled() const { return _isFeatureEnabled; }
    // Throws NullReferenceException when the completion handler is missing, as
    // SetTutorialAsCompleted does for its own.
    bool IsTutorialCompleted(TutorialType type);
    void SetTutorialAsCompleted(TutorialType type);

    platform::Task<> ShowTooltipLocalized(TutorialTooltipType type, platform::CancellationToken cancellationToken);
    // The caller supplies the content, while placement still comes from the configuration entry
    // for the type. Throws if there is no tooltip handler.
    platform::Task<> ShowTooltip(TutorialTooltipType type, std::shared_ptr<ITooltipRequestData> data,
                                 platform::CancellationToken cancellationToken);
    // Gives an already completed task when there is nothing to hide, so it can be awaited without
    // checking first.
    platform::Task<> HideAllTutorialTooltips();

    // Passing None as hintType asks for a reminder hint; reminderType is used only in that case.
    platform::Task<> ShowPointerHint(platform::ObjectRef<platform::Transform> locator, bool targetInCanvas,
                                     PointerHintType hintType, ReminderHintType reminderType,
                                     platform::CancellationToken cancellationToken);
    // Hides the current hint at once and shows the new one after the delay. The returned task
    // spans both the delay and the showing.
    platform::Task<> ShowPointerHintDelayed(platform::ObjectRef<platform::Transform> locator, bool targetInCanvas,
                                            PointerHintType hintType, ReminderHintType reminderType, float delay,
                                            platform::CancellationToken cancellationToken);
    platform::Task<> ShowPointerHintWithoutParams(platform::CancellationToken cancellationToken);
    // Can be called at any time, including when no hint is shown.
    void HidePointerHint();
    static PointerHintType GetPointerHintTypeFromHintType(ReminderHintType reminderType);

    platform::Task<> ShowFocusOverlay(FocusObjects canvases, platform::CancellationToken cancellationToken);
    void HideFocusOverlay();

    // Public, so it can also be called directly and not just through the subscription.
    void OnGlomiteTierCompletedMessage(const GlomiteTierCompletedMessage& message);

    TutorialTooltipType shownTooltipType() const { return _shownTooltipType; }
    PointerHintType shownPointerHintType() const { return _shownPointerHintType; }
    bool isShowingReminderHint() const { return _isShowingReminderHint; }

protected:
    // "tutorial step start" or "tutorial step completed" with the step's name; nothing without a handler.
    static void ReportStep(const AnalyticsHandler& analyticsHandler, const std::string& eventName, TutorialType step);
    // The caller's token, ended also by Dispose.
    platform::CancellationToken StepToken(const platform::CancellationToken& token) const;

    TooltipHandler _tooltipHandler;
    LocalizationHandler _localizationHandler;
    PointerHintHandler _pointerHintHandler;
    ScreenLocatorHandler _screenLocatorsHandler;
    GetCompletedHandler _getTutorialCompletedHandler;
    SetCompletedHandler _setTutorialCompletedHandler;
    ShowFocusOverlayHandler _showFocusOverlayHandler;
    // Dereferenced without a check when a tooltip is shown, so it must be set by then.
    platform::ObjectRef<TutorialConfiguration> _tutorialConfiguration;
    platform::Subscription _onGlomiteTierCompletedDisposable;
    // Does not block the show methods; it only feeds IsTutorialEnabled and IsTutorialPlaying, so
    // callers have to ask before starting a step.
    bool _isFeatureEnabled = false;
    bool _isShowingReminderHint = false;
    // One entry for each tooltip whose response brought a hide function, emptied by
    // HideAllTutorialTooltips.
    std::vector<std::function<platform::Task<>()>> _hideTooltipFuncs;
    // Empty until a handler has answered a hint request, so during a delay or a pause it does not
    // yet refer to the hint that is waiting.
    std::function<platform::Task<>()> _hideCurrentPointerHintMethod;
    std::function<void()> _hideFocusOverlayMethod;
    // None both when no hint is up and when the hint is a reminder; _isShowingReminderHint tells
    // the two apart.
    PointerHintType _shownPointerHintType = PointerHintType::None;
    TutorialTooltipType _shownTooltipType = TutorialTooltipType::None;
    // Empty until the first delayed hint and replaced by each later one. It stays set after being
    // cancelled, so having a value does not mean that a hint is waiting.
    std::optional<platform::CancellationTokenSource> _showPointerDelayedCts;
    // This class reads the flag and clears it in Dispose but never raises it; that is left to
    // derived classes. While it is true, hints with parameters wait before they are requested.
    bool _isReminderHintPaused = false;
    // Once true it stays true here, since nothing in this class resets it.
    bool _didCompleteGlomiteTierForCurrentSession = false;

private:
    static platform::Task<> ShowPointerHintAsync(TutorialSystemBase* self, platform::ObjectRef<platform::Transform> locator,
                                                 bool targetInCanvas, PointerHintType hintType,
                                                 platform::CancellationToken token);
    static platform::Task<> ShowPointerHintDelayedAsync(TutorialSystemBase* self,
                                                        platform::ObjectRef<platform::Transform> locator,
                                                        bool targetInCanvas, PointerHintType hintType,
                                                        ReminderHintType reminderType, float delay,
                                                        platform::CancellationToken linked,
                                                        platform::CancellationToken callerToken);

    // Private, so derived classes get at it only through StepToken. Once cancelled it is never
    // renewed, so a disposed tutorial cannot start fresh steps.
    platform::CancellationTokenSource _disposeCts;
};

}  // namespace quorvex

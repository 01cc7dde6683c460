/*
 * Gates a level's interface input by tutorial state and runs the welcome step from start to
 * finish. UpdateTutorial and OnGameFinished take down hints and tooltips, while
 * TryShowWelcomeScreen starts a coroutine that opens the screen, waits for a touch, stores the
 * step as completed and closes the screen again. The shown tooltip, the shown hint and the enabled
 * flag are inherited state. While that flag is off, input passes and the update and finish calls
 * do nothing.
 */
#include "Level/Run/Tutorial/QuorvexTutorialSystem.h"

#include <algorithm>

#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/input/Input.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// This class keeps only the analytics handler and the screen system; the other arguments go to the
// base. The base takes them in a different order, so match them by meaning when either list
// changes.
QuorvexTutorialSystem::QuorvexTutorialSystem(
    platform::ObjectRef<TutorialConfiguration> tutorialConfiguration, TooltipHandler tooltipHandler,
    PointerHintHandler pointerHintHandler, GetCompletedHandler getTutorialCompletedHandler,
    SetCompletedHandler setTutorialCompletedHandler, const FeatureEnabledHandler& featureEnabledHandler,
    LocalizationHandler localizationHandler, ScreenLocatorHandler screenLocatorsHandler,
    ShowFocusOverlayHandler showFocusOverlayHandler,
    const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
    std::shared_ptr<IScreenSystem> screenSystem, AnalyticsHandler analyticsHandler)
    : TutorialSystemBase(std::move(tooltipHandler), std::move(pointerHintHandler), std::move(localizationHandler),
                         std::move(getTutorialCompletedHandler), std::move(setTutorialCompletedHandler),
                         featureEnabledHandler, std::move(tutorialConfiguration), std::move(screenLocatorsHandler),
                         glomiteTierSubscriber, std::move(showFocusOverlayHandler)),
      _analyticsHandler(std::move(analyticsHandler)), _screenSystem(std::move(screenSystem)) {}

bool QuorvexTutorialSystem::IsInputValid(const std::string& inputName, platform::CancellationToken) {
    if (!_isFeatureEnabled) return true;
    if (_shownTooltipType == TutorialTooltipType::TutorialWelcomeToQuorvex) {
        GameLogger::LogInformation("[QuorvexTutorialSystem] : Can not perform input " + inputName +
                                   " because we are in the WelcomeToQuorvex tutorial.");
        return false;
    }
    if (_shownTooltipType == TutorialTooltipType::TutorialQuorvexMovement) {
        GameLogger::LogInformation("[QuorvexTutorialSystem] : Can not perform input " + inputName +
                                   " because we are in the QuorvexMovement tutorial.");
        return false;
    }
    return true;
}

void QuorvexTutorialSystem::UpdateTutorial(std::shared_ptr<LevelState>, platform::CancellationToken cancellationToken) {
    if (!_isFeatureEnabled) return;
    // A reminder hint is tracked by its own flag and not only by the hint type, so both have to be
    // tested before hiding.
    if (_shownPointerHintType != PointerHintType::None || _isShowingReminderHint) HidePointerHint();
    if (!IsTutorialCompleted(TutorialType::QuorvexMovementTutorial)) ShowQuorvexMovementTutorial(cancellationToken);
}

void QuorvexTutorialSystem::ShowQuorvexMovementTutorial(platform::CancellationToken) {
    _currentTutorialType = TutorialType::QuorvexMovementTutorial;
}

void QuorvexTutorialSystem::OnGameFinished() {
    if (!_isFeatureEnabled) return;
    // This method is no coroutine, so the hide runs on without being awaited, and its cancellation
    // is swallowed instead of surfacing as a failure.
    if (_shownTooltipType != TutorialTooltipType::None)
        TaskExtensions::Forget(platform::SuppressCancellationThrow(HideAllTutorialTooltips()), "QuorvexTutorialSystem1");
    if (_shownPointerHintType != PointerHintType::None || _isShowingReminderHint) HidePointerHint();
    // The source may be null, so it is tested before whatever waits on its token is cancelled.
    if (_showPointerDelayedCts) _showPointerDelayedCts->Cancel();
}

void QuorvexTutorialSystem::SendStep(const std::string& eventName, TutorialType step) { ReportStep(_analyticsHandler, eventName, step); }

// The result is true only after the screen was shown, touched and closed. It is false when the
// step was completed earlier or the screen could not be created.
platform::Task<bool> QuorvexTutorialSystem::TryShowWelcomeScreen(platform::CancellationToken cancellationToken) {
    if (IsTutorialCompleted(TutorialType::WelcomeToQuorvex)) return platform::Task<bool>::FromResult(false);
    return WelcomeAsync(this, StepToken(cancellationToken));
}

platform::Task<bool> QuorvexTutorialSystem::WelcomeAsync(QuorvexTutorialSystem* self, platform::CancellationToken token) {
    self->_currentTutorialType = TutorialType::WelcomeToQuorvex;
    self->SendStep("tutorial step start", TutorialType::WelcomeToQuorvex);
    WelcomeToQuorvexScreen* created = self->_screenSystem ? self->_screenSystem->CreateScreen<WelcomeToQuorvexScreen>() : nullptr;
    // Without a screen there is nothing to wait for, and the step stays open for the next level.
    if (!created) co_return false;
    // The wait below can last as long as the player likes, so the screen is kept as a reference
    // and looked up again before it is hidden.
    platform::ObjectRef<WelcomeToQuorvexScreen> screen = created;
    // A separate shared copy keeps the screen system alive until the disposal at the end.
    std::shared_ptr<IScreenSystem> screenSystem = self->_screenSystem;
    co_await created->Show(token);

    // Only a touch that begins now counts, so a finger already resting on the display does not
    // close the screen.
    auto touched = platform::WaitUntil(
        [] {
            const auto& touches = platform::Input::Touches();
            return std::any_of(touches.begin(), touches.end(),
                               [](const platform::Touch& touch) { return touch.phase == platform::TouchPhase::Began; });
        },
        token);
    co_await touched;
    // Completion is stored before the hide, so a hide that is cancelled does not bring the welcome
    // back.
    self->SetTutorialAsCompleted(TutorialType::WelcomeToQuorvex);
    self->SendStep("tutorial step completed", TutorialType::WelcomeToQuorvex);
    if (WelcomeToQuorvexScreen* shown = screen.Get()) co_await shown->Hide(token);
    screenSystem->DisposeScreen(screen);
    co_return true;
}

}  // namespace quorvex

/*
 * Joins a tutorial base to the interface through which a level drives its steps. The base holds
 * the tooltip, hint and completion handling, and this class adds analytics reports, a screen
 * system and a record of the step begun last. The welcome and movement steps write that record,
 * and GetCurrentTutorialType reads it.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/Tutorial/TutorialSystemBase.h"
#include "Level/Interfaces/IQuorvexTutorialSystem.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// The level's steps of the first-time tutorial: the welcome of the first level and the movement
// step, and no interface input while one of their bubbles is up.
class QuorvexTutorialSystem final : public TutorialSystemBase, public IQuorvexTutorialSystem {
public:
    QuorvexTutorialSystem(
        platform::ObjectRef<TutorialConfiguration> tutorialConfiguration, TooltipHandler tooltipHandler,
        PointerHintHandler pointerHintHandler, GetCompletedHandler getTutorialCompletedHandler,
        SetCompletedHandler setTutorialCompletedHandler, const FeatureEnabledHandler& featureEnabledHandler,
        LocalizationHandler localizationHandler, ScreenLocatorHandler screenLocatorsHandler,
        ShowFocusOverlayHandler showFocusOverlayHandler,
        const std::shared_ptr<platform::ISubscriber<GlomiteTierCompletedMessage>>& glomiteTierSubscriber,
        std::shared_ptr<IScreenSystem> screenSystem, AnalyticsHandler analyticsHandler);

    bool IsReminderHintPaused() const override { return _isReminderHintPaused; }
    bool IsInputValid(const std::string& inputName, platform::CancellationToken cancellationToken) override;
    void UpdateTutorial(std::shared_ptr<LevelState> levelState, platform::CancellationToken cancellationToken) override;
    void OnGameFinished() override;
    platform::Task<bool> TryShowWelcomeScreen(platform::CancellationToken cancellationToken) override;
    // The qualified call answers the interface with the base's own result; without the qualifier
    // this override would call itself.
    bool IsTutorialPlaying() override { return TutorialSystemBase::IsTutorialPlaying(); }

    void ShowQuorvexMovementTutorial(platform::CancellationToken cancellationToken);
    TutorialType GetCurrentTutorialType() const { return _currentTutorialType; }

private:
    // The system comes in as a plain pointer that is used again after the waits, so it has to stay
    // alive until the task ends.
    static platform::Task<bool> WelcomeAsync(QuorvexTutorialSystem* self, platform::CancellationToken token);
    void SendStep(const std::string& eventName, TutorialType step);

    AnalyticsHandler _analyticsHandler;
    // May be null, in which case the welcome step ends with false.
    std::shared_ptr<IScreenSystem> _screenSystem;
    // Completing a step does not reset this, so it names the last step begun, not necessarily one
    // still in progress.
    TutorialType _currentTutorialType = TutorialType::None;
};

}  // namespace quorvex

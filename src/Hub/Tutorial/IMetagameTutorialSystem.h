/*
 * Contract between the hub's pages and the tutorial. The hub first hands over the view system, the
 * HUD screens and the scene objects that steps point at, then fetches the step due on a page and
 * runs the returned sequence with its own token. While a step shows, the current tutorial type
 * names it, and taps are checked against the tutorial before they are processed. Each Show method
 * presents one step.
 */
#pragma once

#include <functional>
#include <string>

#include "Data/TutorialType.h"
#include "Messages/UI/Screens.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class Transform;
}

namespace quorvex {

class BottomHudScreen;
class EvolveButtonComponent;
class EvolveSkillComponent;
class IMetaGameViewSystem;
class MetagameResourceHudScreen;

// The hub's first-time tutorial: which step is due on which page, which taps pass while a step
// shows, and the end of steps.
class IMetagameTutorialSystem {
public:
    // A step's presentation, run with the caller's token; empty when no step is due.
    using Sequence = std::function<platform::Task<>(platform::CancellationToken)>;
    struct PageTutorial {
        Sequence sequence;
        bool hasTutorial = false;
    };
    // Unlike a page's result, this one also names its step, which stays None when nothing is due.
    struct MetaTutorial {
        Sequence sequence;
        TutorialType tutorialType = TutorialType::None;
        bool hasTutorial = false;
    };

    virtual ~IMetagameTutorialSystem() = default;

    virtual TutorialType currentTutorialType() const = 0;
    virtual bool isLeaderboardTutorialActive() const = 0;
    virtual void ResetCurrentTutorialType() = 0;
    // The view system supplies the pointer positions for the bottom bar buttons; without it those
    // steps log a warning and show no pointer.
    virtual void Initialize(IMetaGameViewSystem* metaGameViewSystem) = 0;
    virtual void InjectMetagameHudScreens(MetagameResourceHudScreen* metagameResourceHudScreen,
                                          BottomHudScreen* bottomHudScreen) = 0;
    virtual PageTutorial FetchCurrentEvolveTutorial() = 0;
    virtual PageTutorial FetchCurrentStoreTutorial() = 0;
    virtual PageTutorial FetchCurrentCharacterTutorial() = 0;
    virtual MetaTutorial FetchCurrentMetaTutorial() = 0;
    // The injected objects belong to the scene and may be gone by the time a step runs, so each
    // step looks its target up again and copes with null.
    virtual void InjectCharacterTutorialGear(platform::Transform* tutorialGear) = 0;
    virtual void InjectCharacterEquipButton(platform::Transform* equipButton) = 0;
    virtual void InjectCalendarEventBadge(platform::Transform* calendarEventBadge) = 0;
    virtual void InjectEvolveSkillComponent(EvolveSkillComponent* firstEvolveComponent) = 0;
    virtual void InjectEvolveBuyButton(EvolveButtonComponent* evolveButtonComponent) = 0;
    // The silvercrate step waits for this scroll to finish before it points at the button, so the
    // pointer does not aim at a moving target.
    virtual void InjectStoreDependencies(platform::Task<> storeScrollAnimation, platform::Transform* silvercrateButton) = 0;
    virtual void InjectCharacterWeaponSlot(platform::Transform* weaponSlot) = 0;
    // Some steps are marked completed as soon as they start, such as CharacterEquipStepTwo, so
    // true does not prove that the player made the tap.
    virtual bool IsTutorialCompleted(TutorialType tutorialType) = 0;
    virtual bool IsTutorialEnabled() = 0;
    virtual bool IsTutorialPlaying() = 0;
    virtual bool IsInputValid(const ButtonClickedMessage& button, platform::CancellationToken cancellationToken) = 0;
    virtual void HideRookieCalendarEventTutorial() = 0;
    virtual void CompleteLeaderboardTutorialTransition() = 0;
    // The name is taken by value because the task may still need it after the caller's string is
    // gone.
    virtual platform::Task<> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowWelcomeToMetaTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowRookieCalendarEventTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowMetaGoodLuckTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowEvolveComponentTapTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowEvolveComponentBuyTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowStoreScreenTapTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowBuySilvercrateTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowCharacterScreenTapTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowCharacterEquipStepOneTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowCharacterEquipStepTwoTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowCharacterEquipStepThreeTutorial(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ShowLeaderboardTutorial(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex

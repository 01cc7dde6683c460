#pragma once

#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Data/ActiveScreen.h"
#include "Data/Level/TrialData.h"
#include "Data/MainScreenFrom.h"
#include "Data/MainScreenTo.h"
#include "Data/SelectedBottomHudComponent.h"
#include "Data/TutorialType.h"

namespace platform {
class Transform;
}

namespace quorvex {

class BottomHudScreen;
class IMetaChapterSystem;
class IMetagameTutorialSystem;
class IResourceLocatorsController;
class MetagameHudScreen;
class MetagameResourceHudScreen;
class VanScreen;

// A request handler a page sends through; empty where the scope lacks it.
template <typename Req, typename Resp>
using HubPageHandler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

// What the hub state asks of each main page: its entry, its outro and its buttons. Pages that
// take fewer arguments ignore the screen they come from or go to.
class IHubPage {
public:
    virtual ~IHubPage() = default;
    virtual platform::Task<> Enter(ActiveScreen previousScreen, platform::CancellationToken token) = 0;
    virtual platform::Task<> Leave(ActiveScreen nextScreen, platform::CancellationToken token) = 0;
    // True once the page has handled the button.
    virtual platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) = 0;
};

// What a page of the hub asks of the hub state that holds it: its lifetime, the shared displays,
// and the moves that go beyond the page (the navigation's visuals, a level start).
class IHubPageHost {
public:
    virtual ~IHubPageHost() = default;
    // Held across a page's waits, so that the hub and its pages outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    virtual void ActivateVisuals(MainScreenTo mainScreenTo) = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
    // The key itself without a localisation service.
    virtual std::string LocalizeHubText(const std::string& key) const = 0;
    virtual MetagameHudScreen* hudScreen() const = 0;
    virtual MetagameResourceHudScreen* resourceHudScreen() const = 0;
    virtual BottomHudScreen* bottomHudScreen() const = 0;
    virtual VanScreen* vanScreen() const = 0;
    virtual IResourceLocatorsController* resourceLocatorsController() const = 0;
    // The hub tutorial of this visit; none without the hub scope's.
    virtual std::shared_ptr<IMetagameTutorialSystem> metagameTutorialSystem() const = 0;
    virtual bool IsTutorialStepCompleted(TutorialType tutorialType) const = 0;
    // Plays the unlock of a bottom bar's button.
    virtual platform::Task<> UnlockFeature(SelectedBottomHudComponent component, platform::CancellationToken token) = 0;
    // Leaves the page for another main page; true once switched.
    virtual platform::Task<bool> SwitchToScreen(ActiveScreen nextScreen, platform::CancellationToken token) = 0;
    // A button of the heads-up display pressed from within a page's popup.
    virtual platform::Task<bool> ProcessGeneralInput(std::string inputButtonName, platform::CancellationToken token) = 0;
    // Starts the chosen trial's level.
    virtual platform::Task<> EnterChosenTrial(TrialData trialData, platform::CancellationToken token) = 0;
    virtual void RefreshTrialsContent() = 0;
};

// What the navigation between the main pages asks of the hub state, which owns the pages: each
// page's own outro and entry, the page screens, and the buttons that follow the active page.
class IHubNavigationHost {
public:
    virtual ~IHubNavigationHost() = default;
    // The outro of the page being left; the store's is awaited, the others only started.
    virtual platform::Task<> LeavePage(MainScreenFrom page, ActiveScreen nextScreen, platform::CancellationToken token) = 0;
    // The entry of the page now active; the Meta page's is awaited, the others run on their own.
    virtual platform::Task<> EnterPage(MainScreenTo page, ActiveScreen previousScreen, platform::CancellationToken pageToken) = 0;
    virtual void OnActivePageChanged() = 0;
    // The page's own screen, re-parented under its visuals root when it is activated; none for Meta.
    virtual platform::Transform* PageScreenTransform(MainScreenTo page) const = 0;
    virtual bool IsEvolveLocked() = 0;
};

// What the Meta page asks of the hub state beyond a page's share: the level start, the badges and
// pips it refreshes, and the country the leaderboard opens on.
class IHubMetaPageHost {
public:
    virtual ~IHubMetaPageHost() = default;
    virtual platform::Task<> TryEnterQuorvex(platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowBadges(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideBadges(platform::CancellationToken token) = 0;
    virtual void UpdateEvolveButtonExclaimerState() = 0;
    virtual void UpdatePatrolButtonRedPipState() = 0;
    virtual void TryInjectCalendarEventBadgeForTutorial() = 0;
    virtual std::shared_ptr<IMetaChapterSystem> metaChapterSystem() const = 0;
    // Empty until the country detection has answered.
    virtual const std::string& cachedCountryCode() const = 0;
};

}  // namespace quorvex

#pragma once

#include <memory>
#include <optional>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Data/ActiveScreen.h"
#include "Data/MainScreenTo.h"
#include "Data/SellXEventScopeId.h"
#include "Data/TutorialType.h"
#include "Messages/Audio/Sound.h"

namespace quorvex {

class IBadgeSystem;
class IGameAnalyticsSystem;
class IGameManager;
class IMetagameTutorialSystem;
class IPlayerStateSystem;
class IScreenSystem;
class ISellXEventReaction;
class ISellXSystem;
struct OpenCalendarReaction;
struct OpenQuestsReaction;
struct ShowPopupReaction;

// What the hub's live operations ask of the hub state that holds them: its tutorial, its
// interface and badges around a popup, and the page a quest leads to.
class IHubLiveOpsHost {
public:
    virtual ~IHubLiveOpsHost() = default;
    // Held across the chore's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    // The hub tutorial of this visit; none without the hub scope's.
    virtual std::shared_ptr<IMetagameTutorialSystem> metagameTutorialSystem() const = 0;
    virtual bool IsTutorialStepCompleted(TutorialType tutorialType) const = 0;
    virtual bool HasPendingTutorials() = 0;
    // The hub scope's screens, where a reaction finds the displays it is handed; none before the entry.
    virtual IScreenSystem* metagameScreenSystem() const = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
    virtual platform::Task<> HideUI(bool animated, bool includeBadges, bool includeResources,
                                    platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowUI(bool animated, bool includeBadges, bool includeResources,
                                    platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowBadges(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideBadges(platform::CancellationToken token) = 0;
    virtual platform::Task<bool> SwitchToScreen(ActiveScreen nextScreen, platform::CancellationToken token) = 0;
};

// The hub's side of the live-ops engine: when its transitions may run, what the hub does with each
// reaction, and taps on the live-ops badges.
class HubLiveOps {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // Without live ops no transition runs; without badges no tap comes.
    struct Dependencies {
        std::shared_ptr<ISellXSystem> sellXSystem;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IGameAnalyticsSystem> analyticsSystem;
        Handler<SetSoundVolumeRequest, SetSoundVolumeResponse> soundVolume;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubLiveOps(Dependencies dependencies, IHubLiveOpsHost& host);

    // Before the first chapter, while a tutorial step is due or playing, and before the hub
    // tutorial's welcome, the transitions wait.
    bool ShouldBlockTransitions();
    // The transitions with no popup placement, then the badges shown at once.
    platform::Task<> ProcessTransitionsEmpty(platform::CancellationToken token);
    // The transitions with their reactions handled on the main page, then the interface shown.
    platform::Task<> ProcessTransitions(platform::CancellationToken token);
    // Until a badge is tapped; the tap is kept for ProcessBadgeTap.
    platform::Task<> WaitForBadgeTap(platform::CancellationToken token);
    // True when a tutorial step held the tap back; the tap then stays until the next wait.
    platform::Task<bool> ProcessBadgeTap(platform::CancellationToken token);

private:
    platform::Task<> HandleReaction(std::shared_ptr<ISellXEventReaction> reaction, platform::CancellationToken token);
    platform::Task<> ShowPopup(std::shared_ptr<ShowPopupReaction> reaction, HubReferences references,
                               platform::CancellationToken token);
    platform::Task<> OpenCalendar(std::shared_ptr<OpenCalendarReaction> reaction, HubReferences references,
                                  platform::CancellationToken token);
    platform::Task<> OpenQuests(std::shared_ptr<OpenQuestsReaction> reaction, HubReferences references,
                                platform::CancellationToken token);
    platform::Task<> GoToQuestPage(MainScreenTo targetScreen, platform::CancellationToken token);
    void SetHubMusicVolume(float volume);

    Dependencies _deps;
    IHubLiveOpsHost& _host;
    std::optional<SellXEventScopeId> _lastBadgeTap;
};

}  // namespace quorvex

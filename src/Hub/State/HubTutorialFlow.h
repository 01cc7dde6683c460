#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Messages/UI/Root.h"

namespace quorvex {

class BottomHudScreen;
class IMetagameTutorialSystem;
class ISellXSystem;
class VanScreen;

// What the hub's tutorial coordination asks of the hub state that holds it.
class IHubTutorialFlowHost {
public:
    virtual ~IHubTutorialFlowHost() = default;
    // Held across the page switch, so that the hub and its chores outlive it.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    // The hub scope's tutorial; none before the entry resolves it.
    virtual std::shared_ptr<IMetagameTutorialSystem> metagameTutorialSystem() const = 0;
    virtual VanScreen* vanScreen() const = 0;
    virtual BottomHudScreen* bottomHudScreen() const = 0;
    virtual platform::Task<bool> SwitchToScreen(ActiveScreen nextScreen, platform::CancellationToken token) = 0;
};

// When the hub plays the tutorial's steps, and what it holds back for them: the Meta interface off
// before the first chapter, the page whose step is due, the calendar badge the calendar step points at.
class HubTutorialFlow {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // A root left unanswered is left as it is; without live ops there is no calendar badge.
    struct Dependencies {
        std::shared_ptr<ISellXSystem> sellXSystem;
        Handler<GetResourceHudRootRequest, GetResourceHudRootResponse> resourceHudRoot;
        Handler<UIRootRequest, UIRootResponse> uiRoot;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubTutorialFlow(Dependencies dependencies, IHubTutorialFlowHost& host);

    // The resource bar, the Meta page's visuals, the van and the bottom bar, all shown or all hidden.
    void SetMetaUiActive(bool active);
    // A step due on the store, character or evolve page, or one playing.
    bool HasPendingTutorialsInOtherStates() const;
    // Those, or a step due on the Meta page.
    bool HasPendingTutorials() const;
    void TryInjectCalendarEventBadgeForTutorial();
    // Goes to the page whose step is due: the store before the character page before evolve.
    platform::Task<> NavigateToStateWithPendingTutorial(platform::CancellationToken token);

private:
    Dependencies _deps;
    IHubTutorialFlowHost& _host;
};

}  // namespace quorvex

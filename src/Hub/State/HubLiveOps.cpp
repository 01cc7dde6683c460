/*
 * Connects the hub to the live-ops engine: it runs the engine's transitions when no tutorial
 * stands in the way and carries out the reactions they return. Reactions arrive by two paths, from
 * ProcessTransitions through a callback and from a tapped badge through its handler, and both meet
 * in HandleReaction, which picks the action by the reaction's concrete type. Opening something
 * usually hides the interface first, and the outer caller often brings it back, so the two ends
 * must be changed together. Badge taps need WaitForBadgeTap before ProcessBadgeTap, since the tap
 * is passed between them in a member.
 */
#include "Hub/State/HubLiveOps.h"

#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/LiveOps/GameStateCalendar.h"
#include "Hub/LiveOps/GameStateQuests.h"
#include "Hub/LiveOps/GameStateSellXPopup.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace liveops {

constexpr const char* HubMusic = AudioNames::BGM_METAGAME;
// Popups of this template play a video over the hub's music.
constexpr const char* QuietTemplateMarker = "discord";

// Looks a screen up by its concrete type and returns it as the contract that HubReferences
// carries. A null screen system gives null.
template <typename TScreen, typename TContract>
std::shared_ptr<TContract> FindScreen(IScreenSystem* screens) {
    if (!screens) return nullptr;
    auto* screen = dynamic_cast<TScreen*>(screens->GetScreen<TScreen>());
    return platform::ObjectRef<TScreen>(screen).Lock();
}

}  // namespace liveops

using namespace liveops;

HubLiveOps::HubLiveOps(Dependencies dependencies, IHubLiveOpsHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

// A hub tutorial switched off stores no step, WelcomeToMeta included; it holds nothing back.
bool HubLiveOps::ShouldBlockTransitions() {
    if (_deps.playerStateSystem && _deps.playerStateSystem->GetCurrentLiveChapter() == 0) return true;
    // Asked before the tutorial system is looked up, so a pending tutorial blocks even when the
    // hub has no tutorial system.
    if (_host.HasPendingTutorials()) return true;
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    if (!tutorial) return false;
    if (tutorial->IsTutorialPlaying()) return true;
    // The welcome step counts only while the tutorial is enabled: enabled and not completed
    // blocks, disabled does not, whatever is stored.
    return tutorial->IsTutorialEnabled() && !_host.IsTutorialStepCompleted(TutorialType::WelcomeToMeta);
}

Task<> HubLiveOps::ProcessTransitionsEmpty(CancellationToken token) {
    // A blocked call leaves at once and does not touch the interface either, so the ShowUI below
    // does not run over a tutorial.
    if (ShouldBlockTransitions() || !_deps.sellXSystem) co_return;
    auto hub = _host.HubLifetime();
    // The reaction callback is passed empty, so this run hands nothing to HandleReaction.
    co_await _deps.sellXSystem->ProcessTransitions(PopupPlacement::None, {}, nullptr, token);
    co_await _host.ShowUI(false, true, false, token);
}

Task<> HubLiveOps::ProcessTransitions(CancellationToken token) {
    if (ShouldBlockTransitions() || !_deps.sellXSystem) co_return;
    // Taken before the wait because the callback below captures this and is called while the
    // engine works.
    auto hub = _host.HubLifetime();
    // The callback returns HandleReaction's task, so the engine can wait for a reaction's popup or
    // page. The interface is shown once, after the whole run, which also restores what the
    // reactions hid.
    co_await _deps.sellXSystem->ProcessTransitions(
        PopupPlacement::AutoMainScreen,
        [this](std::shared_ptr<ISellXEventReaction> reaction, CancellationToken reactionToken) {
            return HandleReaction(std::move(reaction), reactionToken);
        },
        nullptr, token);
    co_await _host.ShowUI(true, true, false, token);
}

// The displays a reaction is handed are the hub scope's screens of the moment.
Task<> HubLiveOps::HandleReaction(std::shared_ptr<ISellXEventReaction> reaction, CancellationToken token) {
    // May be null before the hub's screens exist; FindScreen then gives empty references. The
    // resource locators are not a screen and come from the host's own references.
    IScreenSystem* screens = _host.metagameScreenSystem();
    HubReferences references{FindScreen<MetagameResourceHudScreen, IResourceHudScreen>(screens),
                             FindScreen<MetagameHudScreen, IHudScreen>(screens),
                             FindScreen<BottomHudScreen, IHudScreen>(screens),
                             _host.CurrentHubReferences().resourceLocatorsController};
    auto hub = _host.HubLifetime();
    // The type tests run in order and the first match wins; a reaction of none of these types is
    // ignored. Settings hide the interface here but do not show it again, which is left to the
    // caller.
    if (std::dynamic_pointer_cast<OpenSettingsReaction>(reaction)) {
        co_await _host.HideUI(true, false, false, token);
        Task<> settings = _deps.gameManager->EnqueuePushStateByName(GameStateNames::SETTINGS, token);
        co_await settings;
    } else if (auto popup = std::dynamic_pointer_cast<ShowPopupReaction>(reaction)) {
        co_await ShowPopup(std::move(popup), std::move(references), token);
    } else if (auto link = std::dynamic_pointer_cast<OpenURLReaction>(reaction)) {
        // The address comes from remote live-ops data.
        if (!StringExtension::IsWebLink(link->url))
            GameLogger::LogWarning("[GameStateMetagame] Not a web address, not opened: \"" + link->url + "\"");
        else if (!platform::Runtime::Current().OpenURL(link->url))
            GameLogger::LogError("[GameStateMetagame] Could not open \"" + link->url + "\"");
    } else if (auto calendar = std::dynamic_pointer_cast<OpenCalendarReaction>(reaction)) {
        co_await OpenCalendar(std::move(calendar), std::move(references), token);
    } else if (auto quests = std::dynamic_pointer_cast<OpenQuestsReaction>(reaction)) {
        co_await OpenQuests(std::move(quests), std::move(references), token);
    }
}

void HubLiveOps::SetHubMusicVolume(float volume) {
    // Without a sound handler the volume stays as it is and popups still open.
    if (!_deps.soundVolume) return;
    SetSoundVolumeRequest request;
    request.id = HubMusic;
    request.volume = volume;
    // The half-second fade is started and not awaited, so opening or closing a popup does not wait
    // for the music.
    request.fadeDuration = 0.5f;
    request.isMusic = true;
    TaskExtensions::ForgetQuietly(_deps.soundVolume->Invoke(request).setSoundVolumeTask,
                                  ForgetContexts::GameStateMetagame16);
}

// A popup that would cover a tutorial step is dropped: the step's pointer must stay reachable.
Task<> HubLiveOps::ShowPopup(std::shared_ptr<ShowPopupReaction> reaction, HubReferences references,
                             CancellationToken token) {
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    // Leaves before anything is hidden or reported, so a dropped popup has no effect on the
    // interface, the music or the analytics.
    if (tutorial && tutorial->currentTutorialType() != TutorialType::None) co_return;
    auto hub = _host.HubLifetime();
    co_await _host.HideUI(true, true, false, token);
    if (_deps.analyticsSystem) {
        // A reaction without an owner reports an empty map. The map is a local because the report
        // call takes its address.
        const AnyMap groupProperties = reaction->Owner ? reaction->Owner->GetAnalyticsProperties() : AnyMap{};
        GameAnalyticsExtension::ReportSellXPopupOpened(*_deps.analyticsSystem, &groupProperties, reaction->Placement);
    }
    // A plain, case-sensitive substring test: "discord_invite" would match, "Discord" would not.
    // The result is kept in a local so that lowering and restoring the volume follow the same
    // decision.
    const bool quiet = reaction->TemplateId.find(QuietTemplateMarker) != std::string::npos;
    if (quiet) SetHubMusicVolume(0.2f);

    GameStateSellXPopupContext context;
    context.hudScreen = references.hudScreen;
    context.bottomHudScreen = references.bottomHudScreen;
    context.resourceHudScreen = references.resourceHudScreen;
    context.resourceLocators = references.resourceLocatorsController;
    context.evt = reaction->Owner;
    context.templateId = reaction->TemplateId;
    context.templateData = reaction->TemplateData;
    context.eventStateBag = reaction->EventStateBag;
    context.placement = reaction->Placement;
    context.animated = true;
    // The popup receives the badge calls as callbacks that capture this; the lifetime local above
    // keeps them valid while the popup's task is awaited.
    context.showBadgesTask = [this](CancellationToken badgesToken) { return _host.ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return _host.HideBadges(badgesToken); };
    context.onShow = reaction->onShow;
    context.onClose = reaction->onClose;
    // Copied out before the context is moved into the call below. The pointer is shared with the
    // popup's state, which makes its outcome readable here after the wait.
    const std::shared_ptr<GameStateSellXPopupResults> results = context.results;
    Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::SELLX_POPUP, std::move(context), token);
    co_await popup;

    // Restored before any follow-up reaction, so a next popup starts from full volume and decides
    // for itself whether to lower it.
    if (quiet) SetHubMusicVolume(1.0f);
    // A follow-up reaction takes precedence over ShowUIOnClose, so the interface does not flash up
    // between two popups. The call can recurse: a popup may lead to a calendar, or to another
    // popup with its own follow-up.
    if (results->popupReaction) {
        co_await HandleReaction(results->popupReaction, token);
    } else if (reaction->ShowUIOnClose) {
        co_await _host.ShowUI(true, true, false, token);
    }
}

Task<> HubLiveOps::OpenCalendar(std::shared_ptr<OpenCalendarReaction> reaction, HubReferences references,
                                CancellationToken token) {
    auto hub = _host.HubLifetime();
    co_await _host.HideUI(true, true, false, token);
    // The event named by the reaction wins; only without one is the live-ops system asked for a
    // started calendar event.
    std::shared_ptr<SellXCalendarEvent> evt = reaction->evt;
    if (!evt && _deps.sellXSystem)
        evt = _deps.sellXSystem->GetEvent<SellXCalendarEvent>(&SellXUtility::EVENT_TYPE_FILTER_CALENDAR,
                                                              &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    // Pushing the state without an event would give it nothing to show, so this ends with a log
    // entry instead.
    if (!evt) {
        GameLogger::LogError("[GameStateMetagame] No calendar event active.");
        co_return;
    }
    GameStateCalendarContext context = references.Into<GameStateCalendarContext>();
    context.evt = std::move(evt);
    context.placement = reaction->placement;
    // Passed along so that the calendar can hide and show the hub's badges itself while it is
    // open.
    context.showBadgesTask = [this](CancellationToken badgesToken) { return _host.ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return _host.HideBadges(badgesToken); };
    Task<> calendar = _deps.gameManager->EnqueuePushStateByName(GameStateNames::CALENDAR, std::move(context), token);
    co_await calendar;
}

Task<> HubLiveOps::OpenQuests(std::shared_ptr<OpenQuestsReaction> reaction, HubReferences references,
                              CancellationToken token) {
    auto hub = _host.HubLifetime();
    co_await _host.HideUI(true, true, false, token);
    // Same rule as for the calendar: the reaction's own event first, then a started quests event
    // from the live-ops system.
    std::shared_ptr<SellXQuestsEvent> evt = reaction->evt;
    if (!evt && _deps.sellXSystem)
        evt = _deps.sellXSystem->GetEvent<SellXQuestsEvent>(&SellXUtility::EVENT_TYPE_FILTER_QUESTS,
                                                            &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    if (!evt) {
        GameLogger::LogError("[GameStateMetagame] No quests event active.");
        co_return;
    }
    GameStateQuestsContext context = references.Into<GameStateQuestsContext>();
    context.evt = std::move(evt);
    context.placement = reaction->placement;
    context.showBadgesTask = [this](CancellationToken badgesToken) { return _host.ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return _host.HideBadges(badgesToken); };
    // Has to be taken before the context is moved; it is how the chosen target page gets back
    // here.
    const std::shared_ptr<GameStateQuestsResults> results = context.results;
    Task<> quests = _deps.gameManager->EnqueuePushStateByName(GameStateNames::QUESTS, std::move(context), token);
    co_await quests;
    // With no page chosen the player stays where they were, so only the badges are animated back
    // in, without waiting for them. With a page chosen, the switch below takes over.
    if (!results->targetScreen) {
        if (_deps.badgeSystem)
            TaskExtensions::ForgetQuietly(_deps.badgeSystem->ShowAllAnimated(token),
                                          ForgetContexts::GameStateMetagame16);
        co_return;
    }
    co_await GoToQuestPage(*results->targetScreen, token);
}

Task<> HubLiveOps::GoToQuestPage(MainScreenTo targetScreen, CancellationToken token) {
    // Stays empty for ToMeta, which has no page to switch to, and for a value outside the cases;
    // the method then returns without a switch. ToStore, for example, becomes Store.
    std::optional<ActiveScreen> page;
    switch (targetScreen) {
        case MainScreenTo::ToStore: page = ActiveScreen::Store; break;
        case MainScreenTo::ToCharacter: page = ActiveScreen::Character; break;
        case MainScreenTo::ToEvolve: page = ActiveScreen::Evolve; break;
        case MainScreenTo::ToTrials: page = ActiveScreen::Trials; break;
        case MainScreenTo::ToMeta: break;
    }
    if (!page) co_return;
    auto hub = _host.HubLifetime();
    co_await _host.SwitchToScreen(*page, token);
}

Task<> HubLiveOps::WaitForBadgeTap(CancellationToken token) {
    // Cleared before the wait, so if the wait is cancelled ProcessBadgeTap finds no tap instead of
    // an old one.
    _lastBadgeTap.reset();
    if (!_deps.badgeSystem) {
        // Returning at once would look like a finished wait; this one can end only through the
        // token.
        co_await platform::Never(token);
        co_return;
    }
    _lastBadgeTap = co_await _deps.badgeSystem->GetBadgeClick(token);
}

Task<bool> HubLiveOps::ProcessBadgeTap(CancellationToken token) {
    // No stored tap means nothing to do, and false is the same answer as for a tap that has been
    // dealt with.
    if (!_lastBadgeTap) co_return false;
    auto hub = _host.HubLifetime();
    // A copy, so it stays valid whatever happens to the member during the waits below.
    const SellXEventScopeId badge = *_lastBadgeTap;
    SellXBadgeHandler handler = _deps.sellXSystem ? _deps.sellXSystem->GetBadgeHandler(badge) : SellXBadgeHandler{};
    // The shared pointer is held for the whole method because the raw pointer taken from it is
    // used again after several waits.
    const std::shared_ptr<IMetagameTutorialSystem> tutorialSystem = _host.metagameTutorialSystem();
    IMetagameTutorialSystem* tutorial = tutorialSystem.get();
    // Returns true and keeps the stored tap: the leaderboard tutorial holds back every badge while
    // it is active.
    if (tutorial && tutorial->isLeaderboardTutorialActive()) co_return true;
    // During this step only a badge with "Calendar" in its event name passes, so "SpringCalendar"
    // goes on and "SpringQuests" is held back. The tutorial gets the tap as its input and its
    // display is hidden before the badge's own handler opens anything.
    if (tutorial && tutorial->currentTutorialType() == TutorialType::RookieCalendarEvent) {
        if (badge.EventName().find("Calendar") == std::string::npos) co_return true;
        co_await tutorial->ProcessUserInput(badge.ToString(), token);
        tutorial->HideRookieCalendarEventTutorial();
    }
    if (!handler) {
        _lastBadgeTap.reset();
        co_return false;
    }
    // Cancellation comes back as a flag instead of an exception, so the stored tap is still
    // cleared. A handler that yields no reaction ends the same way.
    auto [handlerCancelled, reaction] = co_await platform::SuppressCancellationThrow(handler(token));
    if (handlerCancelled || !reaction) {
        _lastBadgeTap.reset();
        co_return false;
    }
    // A cancelled reaction does not leave the method either, so the tutorial type is still reset
    // below. Its result is not needed.
    co_await platform::SuppressCancellationThrow(HandleReaction(reaction, token));
    if (tutorial && tutorial->currentTutorialType() == TutorialType::RookieCalendarEvent)
        tutorial->ResetCurrentTutorialType();
    // Quests are left out because OpenQuests sees to its own ending, bringing the badges back or
    // moving on to the chosen page. For the other reactions the interface returns here, resources
    // included.
    if (!std::dynamic_pointer_cast<OpenQuestsReaction>(reaction)) co_await _host.ShowUI(true, true, true, token);
    _lastBadgeTap.reset();
    co_return false;
}

}  // namespace quorvex

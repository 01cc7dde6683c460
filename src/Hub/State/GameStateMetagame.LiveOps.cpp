/*
 * Turns live-ops reactions into hub actions. Reactions arrive from the transition engine through a
 * callback, from a badge tap, or as the result of a popup that has just closed, and they meet in
 * HandleSellXReaction, which picks the action by the reaction's dynamic type. Popup, calendar and
 * quests each hide the hub UI, push a game state and wait for it to end. Showing the UI again is
 * split between these methods and their callers, so a new reaction type needs a decision on who
 * does it.
 */
#include "Hub/State/GameStateMetagame.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/SellX/GameStateCalendar.h"
#include "Hub/SellX/GameStateQuests.h"
#include "Hub/SellX/GameStateSellXPopup.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"

// The hub's side of the live-ops engine: when its transitions may run, what the hub does with each
// reaction, and taps on the live-ops badges.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr const char* HubMusic = AudioNames::BGM_METAGAME;
// Popups of this template play a video over the hub's music.
constexpr const char* QuietTemplateMarker = "discord";

// TScreen is the concrete type used for the lookup, and TContract is the interface handed out. The
// result shares ownership through ObjectRef, so callers can keep it across a wait.
template <typename TScreen, typename TContract>
std::shared_ptr<TContract> FindScreen(IScreenSystem* screens) {
    if (!screens) return nullptr;
    auto* screen = dynamic_cast<TScreen*>(screens->GetScreen<TScreen>());
    return platform::ObjectRef<TScreen>(screen).Lock();
}

}  // namespace

// A hub tutorial switched off stores no step, WelcomeToMeta included; it holds nothing back.
bool GameStateMetagame::ShouldBlockSellXNow() {
    // Chapter 0 holds live-ops back whatever the tutorial state is. Without a player state system
    // this test is skipped and the remaining ones decide.
    if (_playerStateSystem && _playerStateSystem->GetCurrentLiveChapter() == 0) return true;
    if (HasPendingTutorials()) return true;
    // Without a tutorial system only the two checks above can block.
    if (!_metagameTutorialSystem) return false;
    if (_metagameTutorialSystem->IsTutorialPlaying()) return true;
    return _metagameTutorialSystem->IsTutorialEnabled() && !IsTutorialStepCompleted(TutorialType::WelcomeToMeta);
}

// Runs the transitions with placement None and an empty callback, so no reaction reaches the hub
// from here. When blocked, it returns before touching the UI.
Task<> GameStateMetagame::ProcessSellXTransitionsEmpty(CancellationToken token) {
    if (ShouldBlockSellXNow() || !_sellXSystem) co_return;
    auto self = shared_from_this();
    co_await _sellXSystem->ProcessTransitions(PopupPlacement::None, {}, nullptr, token);
    co_await ShowUI(false, true, false, token);
}

Task<> GameStateMetagame::ProcessSellXTransitions(CancellationToken token) {
    if (ShouldBlockSellXNow() || !_sellXSystem) co_return;
    // Keeps this state alive while the engine runs, because the callback below captures a bare
    // `this`.
    auto self = shared_from_this();
    co_await _sellXSystem->ProcessTransitions(
        PopupPlacement::AutoMainScreen,
        [this](std::shared_ptr<ISellXEventReaction> reaction, CancellationToken reactionToken) {
            return HandleSellXReaction(std::move(reaction), reactionToken);
        },
        nullptr, token);
    // Comes after the engine has finished, since the reactions handled in between may have hidden
    // the UI.
    co_await ShowUI(true, true, false, token);
}

// Looks up the hub's current screens and passes them to the full overload. Being called anew for a
// chained reaction, it does not reuse references from before the popup.
Task<> GameStateMetagame::HandleSellXReaction(std::shared_ptr<ISellXEventReaction> reaction, CancellationToken token) {
    IScreenSystem* screens = _metagameScreenSystem.get();
    std::shared_ptr<IResourceLocatorsController> locators;
    // The aliasing constructor points at the controller but shares ownership with the view system,
    // so whoever holds the locators keeps the view system alive too.
    if (_resourceLocatorsController) locators = std::shared_ptr<IResourceLocatorsController>(_metaGameViewSystem, _resourceLocatorsController);
    return HandleSellXReaction(std::move(reaction), FindScreen<MetagameHudScreen, IHudScreen>(screens),
                               FindScreen<BottomHudScreen, IHudScreen>(screens),
                               FindScreen<MetagameResourceHudScreen, IResourceHudScreen>(screens), std::move(locators), std::move(token));
}

Task<> GameStateMetagame::HandleSellXReaction(std::shared_ptr<ISellXEventReaction> reaction, std::shared_ptr<IHudScreen> hudScreen,
                                              std::shared_ptr<IHudScreen> bottomHudScreen,
                                              std::shared_ptr<IResourceHudScreen> resourceHudScreen,
                                              std::shared_ptr<IResourceLocatorsController> resourceLocators, CancellationToken token) {
    auto self = shared_from_this();
    // The values are listed resource HUD first, which is not the parameter order. The two
    // IHudScreen pointers have the same type, so swapping them would compile without a warning.
    HubReferences references{std::move(resourceHudScreen), std::move(hudScreen), std::move(bottomHudScreen), std::move(resourceLocators)};
    // The first matching type wins. A null reaction or a type not listed here matches no branch
    // and the task simply completes.
    if (std::dynamic_pointer_cast<OpenSettingsReaction>(reaction)) {
        // Settings hides the UI here because it has no method of its own; popup, calendar and
        // quests do it in theirs, and a link leaves the UI as it is.
        co_await HideUI(true, false, false, token);
        Task<> settings = _gameManager->EnqueuePushStateByName(GameStateNames::SETTINGS, token);
        co_await settings;
    } else if (auto popup = std::dynamic_pointer_cast<ShowPopupReaction>(reaction)) {
        co_await ShowSellXPopup(std::move(popup), std::move(references), token);
    } else if (auto link = std::dynamic_pointer_cast<OpenURLReaction>(reaction)) {
        // The address comes from remote live-ops data.
        if (!StringExtension::IsWebLink(link->url))
            GameLogger::LogWarning("[GameStateMetagame] Not a web address, not opened: \"" + link->url + "\"");
        else if (!platform::Runtime::Current().OpenURL(link->url))
            GameLogger::LogError("[GameStateMetagame] Could not open \"" + link->url + "\"");
    } else if (auto calendar = std::dynamic_pointer_cast<OpenCalendarReaction>(reaction)) {
        co_await OpenSellXCalendar(std::move(calendar), std::move(references), token);
    } else if (auto quests = std::dynamic_pointer_cast<OpenQuestsReaction>(reaction)) {
        co_await OpenSellXQuests(std::move(quests), std::move(references), token);
    }
}

// Fades the hub music over half a second. The fade is not awaited, so the popup flow that calls
// this goes on at once.
void GameStateMetagame::SetHubMusicVolume(float volume) {
    if (!_setSoundVolumeReqRes) return;
    SetSoundVolumeRequest request;
    request.id = HubMusic;
    request.volume = volume;
    request.fadeDuration = 0.5f;
    request.isMusic = true;
    TaskExtensions::ForgetQuietly(_setSoundVolumeReqRes->Invoke(request).setSoundVolumeTask, ForgetContexts::GameStateMetagame16);
}

// A popup that would cover a tutorial step is dropped: the step's pointer must stay reachable.
Task<> GameStateMetagame::ShowSellXPopup(std::shared_ptr<ShowPopupReaction> reaction, HubReferences references, CancellationToken token) {
    if (_metagameTutorialSystem && _metagameTutorialSystem->currentTutorialType() != TutorialType::None) co_return;
    auto self = shared_from_this();
    co_await HideUI(true, true, false, token);
    if (_analyticsSystem) {
        // A popup without an owning event is reported with an empty property map. The map is a
        // named local so that the pointer passed below stays valid during the call.
        const AnyMap groupProperties = reaction->Owner ? reaction->Owner->GetAnalyticsProperties() : AnyMap{};
        GameAnalyticsExtension::ReportSellXPopupOpened(*_analyticsSystem, &groupProperties, reaction->Placement);
    }
    // The marker may stand anywhere in the template id, and the match is case-sensitive.
    const bool quiet = reaction->TemplateId.find(QuietTemplateMarker) != std::string::npos;
    if (quiet) SetHubMusicVolume(0.2f);

    GameStateSellXPopupContext context;
    context.hudScreen = references.hudScreen;
    context.bottomHudScreen = references.bottomHudScreen;
    context.resourceHudScreen = references.resourceHudScreen;
    context.resourceLocators = references.resourceLocatorsController;
    context.isHudVisible = references.hudScreen && references.hudScreen->IsShowing();
    context.evt = reaction->Owner;
    context.templateId = reaction->TemplateId;
    context.templateData = reaction->TemplateData;
    context.eventStateBag = reaction->EventStateBag;
    context.placement = reaction->Placement;
    context.animated = true;
    // Both callbacks capture a bare `this`; `self` in this coroutine keeps the state alive while
    // the popup is awaited.
    context.showBadgesTask = [this](CancellationToken badgesToken) { return ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return HideBadges(badgesToken); };
    context.onShow = reaction->onShow;
    context.onClose = reaction->onClose;
    // Copied before the context is moved into the push. It is the shared object through which the
    // popup hands back its follow-up reaction.
    const std::shared_ptr<GameStateSellXPopupResults> results = context.results;
    Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::SELLX_POPUP, std::move(context), token);
    co_await popup;

    if (quiet) SetHubMusicVolume(1.0f);
    // A follow-up reaction takes precedence over ShowUIOnClose, so the UI does not flash up
    // between two chained popups. With neither, the UI is left as it is for the caller.
    if (results->popupReaction) {
        co_await HandleSellXReaction(results->popupReaction, token);
    } else if (reaction->ShowUIOnClose) {
        co_await ShowUI(true, true, false, token);
    }
}

// Does not show the UI again, neither after the calendar closes nor when no event is found.
// ProcessSellXTransitions and ProcessBadgeClick do that once the reaction has been handled.
Task<> GameStateMetagame::OpenSellXCalendar(std::shared_ptr<OpenCalendarReaction> reaction, HubReferences references, CancellationToken token) {
    auto self = shared_from_this();
    co_await HideUI(true, true, false, token);
    std::shared_ptr<SellXCalendarEvent> evt = reaction->evt;
    // The event carried by the reaction comes first; only without one is a started calendar event
    // looked up.
    if (!evt && _sellXSystem)
        evt = _sellXSystem->GetEvent<SellXCalendarEvent>(&SellXUtility::EVENT_TYPE_FILTER_CALENDAR, &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    if (!evt) {
        GameLogger::LogError("[GameStateMetagame] No calendar event active.");
        co_return;
    }
    GameStateCalendarContext context = references.Into<GameStateCalendarContext>();
    context.evt = std::move(evt);
    context.placement = reaction->placement;
    context.showBadgesTask = [this](CancellationToken badgesToken) { return ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return HideBadges(badgesToken); };
    Task<> calendar = _gameManager->EnqueuePushStateByName(GameStateNames::CALENDAR, std::move(context), token);
    co_await calendar;
}

// Opens like the calendar, but the quests state can also return a page to go to, which decides
// what happens after it closes.
Task<> GameStateMetagame::OpenSellXQuests(std::shared_ptr<OpenQuestsReaction> reaction, HubReferences references, CancellationToken token) {
    auto self = shared_from_this();
    co_await HideUI(true, true, false, token);
    std::shared_ptr<SellXQuestsEvent> evt = reaction->evt;
    if (!evt && _sellXSystem)
        evt = _sellXSystem->GetEvent<SellXQuestsEvent>(&SellXUtility::EVENT_TYPE_FILTER_QUESTS, &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    if (!evt) {
        GameLogger::LogError("[GameStateMetagame] No quests event active.");
        co_return;
    }
    GameStateQuestsContext context = references.Into<GameStateQuestsContext>();
    context.evt = std::move(evt);
    context.placement = reaction->placement;
    context.showBadgesTask = [this](CancellationToken badgesToken) { return ShowBadges(badgesToken); };
    context.hideBadgesTask = [this](CancellationToken badgesToken) { return HideBadges(badgesToken); };
    // Has to be copied before the context is moved, as it is read after the quests state has
    // ended.
    const std::shared_ptr<GameStateQuestsResults> results = context.results;
    Task<> quests = _gameManager->EnqueuePushStateByName(GameStateNames::QUESTS, std::move(context), token);
    co_await quests;
    // Closed without a destination: just the badges are brought back, and that animation is not
    // awaited.
    if (!results->targetScreen) {
        if (_badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->ShowAllAnimated(token), ForgetContexts::GameStateMetagame16);
        co_return;
    }
    co_await HandleQuestGoNowNavigation(*results->targetScreen, token);
}

Task<> GameStateMetagame::HandleQuestGoNowNavigation(MainScreenTo targetScreen, CancellationToken token) {
    // Stays empty for ToMeta, which then causes no page switch.
    std::optional<ActiveScreen> page;
    switch (targetScreen) {
        case MainScreenTo::ToStore: page = ActiveScreen::Store; break;
        case MainScreenTo::ToCharacter: page = ActiveScreen::Character; break;
        case MainScreenTo::ToEvolve: page = ActiveScreen::Evolve; break;
        case MainScreenTo::ToTrials: page = ActiveScreen::Trials; break;
        case MainScreenTo::ToMeta: break;
    }
    if (!page) co_return;
    auto self = shared_from_this();
    co_await SwitchToScreen(*page, token);
}

// Hands back the badge system's own task, or a completed one without a badge system, so callers
// can await it without a null check.
Task<> GameStateMetagame::ShowBadges(CancellationToken token) { return _badgeSystem ? _badgeSystem->ShowAllAnimated(token) : Task<>::Completed(); }

Task<> GameStateMetagame::HideBadges(CancellationToken token) { return _badgeSystem ? _badgeSystem->HideAllAnimated(token) : Task<>::Completed(); }

// True when a tutorial step held the tap back; the tap then stays until the loop's next badge wait.
Task<bool> GameStateMetagame::ProcessBadgeClick(CancellationToken token) {
    if (!_lastBadgeClick) co_return false;
    auto self = shared_from_this();
    // A copy, because the stored tap can change or be cleared during the waits below.
    const SellXEventScopeId badge = *_lastBadgeClick;
    SellXBadgeHandler handler = _sellXSystem ? _sellXSystem->GetBadgeHandler(badge) : SellXBadgeHandler{};
    IMetagameTutorialSystem* tutorial = _metagameTutorialSystem.get();
    if (tutorial && tutorial->isLeaderboardTutorialActive()) co_return true;
    // During this tutorial only a badge whose event name contains "Calendar" gets through. The
    // tutorial step is finished and hidden before the badge's handler runs, so that it does not
    // lie over the screen being opened.
    if (tutorial && tutorial->currentTutorialType() == TutorialType::RookieCalendarEvent) {
        if (badge.EventName().find("Calendar") == std::string::npos) co_return true;
        co_await tutorial->ProcessUserInput(badge.ToString(), token);
        tutorial->HideRookieCalendarEventTutorial();
    }
    // Checked after the tutorial part, so a calendar tap advances the tutorial even if its badge
    // has no handler. The tap is then dropped.
    if (!handler) {
        _lastBadgeClick.reset();
        co_return false;
    }
    // A cancelled handler and one that returns no reaction are treated alike: the tap is dropped
    // and the UI is not touched.
    auto [handlerCancelled, reaction] = co_await platform::SuppressCancellationThrow(handler(token));
    if (handlerCancelled || !reaction) {
        _lastBadgeClick.reset();
        co_return false;
    }
    // Cancellation is swallowed here so that the tutorial type and the stored tap are still reset
    // below.
    co_await platform::SuppressCancellationThrow(HandleSellXReaction(reaction, token));
    if (tutorial && tutorial->currentTutorialType() == TutorialType::RookieCalendarEvent) tutorial->ResetCurrentTutorialType();
    // Quests are left out because OpenSellXQuests brings back the badges or switches page by
    // itself.
    if (!std::dynamic_pointer_cast<OpenQuestsReaction>(reaction)) co_await ShowUI(true, true, true, token);
    _lastBadgeClick.reset();
    co_return false;
}

}  // namespace quorvex

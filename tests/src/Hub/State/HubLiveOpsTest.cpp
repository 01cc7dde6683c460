/*
 * Runs the hub's main state over scripted live operations and badges, and checks how reactions
 * become popups, opened addresses and hides or shows of the interface. A test calls Start first,
 * then queues reactions or taps a badge, and the hub's own loop picks them up as frames pass. The
 * fakes write into one shared log, so a comparison covers the order of calls across the live
 * operations, badges, popups, music and tutorial. Start clears that log after the first pass, so
 * the expected lines begin with what the test itself causes.
 */
#include "Hub/State/GameStateMetagame.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "Utils/Logging/GameLoggerCapture.h"

#include "../../Game/GameAnalyticsSystem/GameAnalyticsTestDoubles.h"
#include "HubStateWorld.h"

using namespace hubworld;
namespace quorvex::tests::HubLiveOpsTest {

using T = TutorialType;
using Lines = std::vector<std::string>;

// Live operations whose transitions hand the scripted reactions to the hub's handler in order;
// a badge's tap yields the reaction kept under its scope text.
class ScriptedSellX final : public sellxfakes::NoSellXSystem {
public:
    // The log is shared with the other fakes, which is what gives lines from different sources one
    // common order.
    explicit ScriptedSellX(CallLog log) : _log(std::move(log)) {}
    // Used up by a single run; a later run starts with an empty list unless the test fills it
    // again.
    std::vector<std::shared_ptr<ISellXEventReaction>> reactions;
    // Raised by the test and lowered by the run, so one raise leads to one run of the hub's loop.
    bool pending = false;
    int transitionRuns = 0;
    // The key is the campaign and the event joined by a dot: a tap on ("Spring", "SpringQuests")
    // looks up "Spring.SpringQuests".
    std::map<std::string, std::shared_ptr<ISellXEventReaction>> badgeReactions;
    // Answers the hub's search for a started event of its kind.
    std::shared_ptr<SellXEvent> started;

    bool HasPendingTransitions() override { return pending; }
    // The flag is lowered before the first wait. If it stayed up while a popup is open, a check of
    // HasPendingTransitions during that time would ask for a second run. The event filter is
    // ignored.
    Task<> ProcessTransitions(PopupPlacement placement, SellXReactionHandler handler, const SellXEventTypeFilter*, CancellationToken token) override {
        ++transitionRuns;
        pending = false;
        _log->push_back("transitions " + std::to_string(static_cast<int>(placement)));
        // The batch is taken out before anything is awaited, so the loop keeps its own list even
        // if the test sets new reactions while a handler is suspended. The clear leaves the
        // moved-from vector surely empty.
        const std::vector<std::shared_ptr<ISellXEventReaction>> batch = std::move(reactions);
        reactions.clear();
        for (const auto& reaction : batch) {
            // A run without a handler still counts and is still logged, but its reactions are
            // dropped.
            if (!handler) continue;
            // Each reaction is awaited to its end before the next is handed over, so the log lines
            // of two reactions in one batch cannot mix.
            Task<> handled = handler(reaction, token);
            co_await handled;
        }
    }
    // An unknown badge gives an empty handler, which the caller must test before calling.
    SellXBadgeHandler GetBadgeHandler(const SellXEventScopeId& badgeId) override {
        const auto found = badgeReactions.find(badgeId.ToString());
        if (found == badgeReactions.end()) return {};
        // The reaction and the log are captured by value, so the handler does not depend on the
        // map or on this object after it is returned.
        auto reaction = found->second;
        auto log = _log;
        return [reaction, log](CancellationToken) {
            log->push_back("badge handler");
            return Task<std::shared_ptr<ISellXEventReaction>>::FromResult(reaction);
        };
    }
    // Both filters are ignored and the kind test alone decides, so a started calendar does not
    // answer a search for quests. The null check comes first because isKind takes a reference.
    std::shared_ptr<SellXEvent> FindEvent(const SellXEventTypeFilter*, const SellXEventLifecycleFilter*, bool (*isKind)(const SellXEvent&)) override {
        return started && isKind(*started) ? started : nullptr;
    }

private:
    CallLog _log;
};

// Badges whose taps the test makes; their animated and immediate shows and hides are logged.
class TappableBadges final : public sellxfakes::NoBadgeSystem {
public:
    explicit TappableBadges(CallLog log) : _log(std::move(log)) {}
    std::optional<SellXEventScopeId> tap;

    // The id is copied before the tap is cleared, so each tap is delivered once and the next call
    // waits for a new one.
    Task<SellXEventScopeId> GetBadgeClick(CancellationToken token) override {
        auto tapped = platform::WaitUntil([this] { return tap.has_value(); }, token);
        co_await tapped;
        const SellXEventScopeId id = *tap;
        tap.reset();
        co_return id;
    }
    // Completes at once, so the line marks the moment of the call and not the end of an animation.
    Task<> ShowAllAnimated(CancellationToken) override {
        _log->push_back("badges show");
        return Task<>::Completed();
    }
    Task<> HideAllAnimated(CancellationToken) override {
        _log->push_back("badges hide");
        return Task<>::Completed();
    }

private:
    CallLog _log;
};

// Builds an event with just a type, a name and a fresh state; the two remaining constructor
// arguments are null.
template <typename TEvent>
std::shared_ptr<TEvent> MakeEvent(const char* type, const char* name) {
    SellXEvent::CreationParameters parameters;
    parameters.data.EventType = type;
    parameters.data.Name = name;
    parameters.state = std::make_shared<SellXEventState>();
    return std::make_shared<TEvent>(std::move(parameters), nullptr, nullptr);
}

// The fill runs here, on the concrete type, before the reaction is passed on as its interface.
// This is why callers may capture locals by reference. An empty fill leaves the defaults.
template <typename TReaction>
std::shared_ptr<TReaction> Reaction(std::function<void(TReaction&)> fill = {}) {
    auto reaction = std::make_shared<TReaction>();
    if (fill) fill(*reaction);
    return reaction;
}

// A hub in its loop with every tutorial step done, over scripted live ops and badges; the pushed
// popups, the interface's hides and shows, the music volume and the tutorial's calls share one log.
struct HubLiveOpsTest : ::testing::Test, HubStateWorld {
    // The log comes from the HubStateWorld base, which is built before these members, so it is
    // ready for their initializers.
    std::shared_ptr<ScriptedSellX> sellX = std::make_shared<ScriptedSellX>(log);
    std::shared_ptr<TappableBadges> badges = std::make_shared<TappableBadges>(log);
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>(log);
    std::shared_ptr<analytics_tests::FunnelRecorder> analytics = std::make_shared<analytics_tests::FunnelRecorder>();
    std::shared_ptr<fakes::Handler<SetSoundVolumeRequest, SetSoundVolumeResponse>> volumes =
        std::make_shared<fakes::Handler<SetSoundVolumeRequest, SetSoundVolumeResponse>>();
    // What each pushed popup does while it shows (writes its results).
    std::function<void(const PopupRecorder::Push&)> whileOpen;
    platform::CancellationTokenSource stateToken;
    Task<> running;
    // Null until Start has run.
    std::shared_ptr<RecordingHub> hub;

    // The chapter is a parameter so that a derived fixture can place the same hub before the first
    // chapter.
    explicit HubLiveOpsTest(int32_t liveChapter = 3) : HubStateWorld(liveChapter) {
        // With these steps done the tutorial holds nothing back; a test that wants a step in the
        // way sets or erases it after Start.
        tutorial->completed = {T::WelcomeToMeta, T::StoreScreen, T::BuySilverCrate, T::RookieCalendarEvent, T::LeaderboardTutorial};
        hubTutorial = tutorial;
        // A hook of the world that puts the scripted parts among the hub's services. It has to be
        // set before Start creates the hub.
        addServices = [this](GameStateMetagameServices& s) {
            s._sellXSystem = sellX;
            s._badgeSystem = badges;
            s._analyticsSystem = analytics;
            s._setSoundVolumeReqRes = volumes;
        };
        // The numbers are cut to three characters: 0.2 prints as "0.200000" and is logged as
        // "0.2", which keeps float noise out of the comparison.
        volumes->answer = [this](const SetSoundVolumeRequest& request) {
            log->push_back("volume " + request.id + " " + std::to_string(request.volume).substr(0, 3) + " over " +
                           std::to_string(request.fadeDuration).substr(0, 3));
            return SetSoundVolumeResponse{};
        };
        // The popup's line is written before whileOpen runs, so anything it causes is logged after
        // it. whileOpen is looked up at each push, so a test can set it at any time.
        popups->onOpen = [this](const PopupRecorder::Push& push) {
            log->push_back("popup " + push.name);
            if (whileOpen) whileOpen(push);
        };
    }
    // The frames let the hub's loop end while the fakes still exist, since members are destroyed
    // only after this body.
    ~HubLiveOpsTest() override {
        stateToken.Cancel();
        Frames(3);
    }
    // Returns nothing because a fatal assertion can only be used in a void function.
    void Start() {
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(GameStateMetagameContext{}, stateToken.Token());
        ASSERT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        hub = hubs.back();
        // Interface logging starts, and the log is emptied, only after the first pass, so the
        // hub's entry leaves no lines for the tests to account for.
        hub->logUi = true;
        log->clear();
    }
    // Nothing runs between the two settings; the hub sees both at the next frame. The twelve
    // frames have to cover noticing, handling and showing the interface again, or the rest would
    // land in the next case's log.
    void RunTransitions(std::vector<std::shared_ptr<ISellXEventReaction>> reactions) {
        sellX->reactions = std::move(reactions);
        sellX->pending = true;
        Frames(12);
    }
    // The tap is picked up by the hub's waiting GetBadgeClick within these frames.
    void TapBadge(const char* campaign, const char* event) {
        badges->tap = SellXEventScopeId(campaign, event);
        Frames(12);
    }
    size_t Reports(const std::string& name) const {
        size_t count = 0;
        for (const auto& call : analytics->calls) count += call.what == "event " + name;
        return count;
    }
    // rfind with position 0 looks only at the start of the line, so a line that merely contains
    // the prefix further on is kept.
    Lines Without(const std::string& prefix) const {
        Lines kept;
        for (const std::string& line : *log)
            if (line.rfind(prefix, 0) != 0) kept.push_back(line);
        return kept;
    }
};

// Both reactions go in one batch, so the dropped popup is shown not to stop the one behind it. The
// whole log is compared, so even hiding the interface for the dropped popup would fail the test.
TEST_F(HubLiveOpsTest, APopupDuringAnyTutorialStepIsDroppedSilentlyAndTheNextTransitionsStillRun) {
    Start();
    for (TutorialType step : {T::WelcomeToMeta, T::RookieCalendarEvent, T::LeaderboardTutorial, T::MetaGoodLuck}) {
        SCOPED_TRACE(static_cast<int>(step));
        tutorial->current = step;
        log->clear();
        RunTransitions({Reaction<ShowPopupReaction>([](ShowPopupReaction& r) { r.TemplateId = "spring_offer"; }),
                        Reaction<OpenSettingsReaction>()});
        EXPECT_EQ(*log, (Lines{"transitions 1", "hide ui 100", "popup GameStateSettings", "show ui 110", "badges show"}));
        EXPECT_EQ(Reports("popup event opened"), 0u);
    }
}

TEST_F(HubLiveOpsTest, APopupReportsItsOpeningAndHandsTheEventsDataToItsState) {
    Start();
    auto popup = Reaction<ShowPopupReaction>([](ShowPopupReaction& r) {
        r.TemplateId = "spring_offer";
        r.Placement = "AutoMainScreen";
        r.TemplateData["title"] = "Spring";
    });
    RunTransitions({popup});
    EXPECT_EQ(*log, (Lines{"transitions 1", "hide ui 110", "badges hide", "popup GameStateSellXPopup", "show ui 110", "badges show"}));
    ASSERT_EQ(Reports("popup event opened"), 1u);
    // Relies on the opening report being the last analytics call of the run.
    EXPECT_EQ(std::any_cast<std::string>(analytics->calls.back().properties.at("placement")), "AutoMainScreen");
    const auto* context = popups->Last<GameStateSellXPopupContext>("GameStateSellXPopup");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->templateId, "spring_offer");
    EXPECT_EQ(context->placement, "AutoMainScreen");
    EXPECT_EQ(context->templateData.at("title"), "Spring");
    EXPECT_TRUE(context->animated);
    EXPECT_NE(context->hudScreen, nullptr);
    EXPECT_NE(context->resourceHudScreen, nullptr);
    ASSERT_TRUE(context->hideBadgesTask && context->showBadgesTask);
    // The two operations are called by hand, and the list is emptied first, so only their own
    // lines are compared.
    hub->pages.clear();
    context->hideBadgesTask({});
    context->showBadgesTask({});
    EXPECT_EQ(hub->pages, (Lines{"hide badges", "show badges"})) << "the hub's own badge operations";
}

// Despite the field's name, the expected lines include the popup's, because the order is the
// point: the volume goes down before the popup opens and comes back after it. An ordinary template
// must leave the music alone.
TEST_F(HubLiveOpsTest, TheQuietTemplateLowersTheHubMusicAroundItsPopup) {
    struct Case {
        const char* templateId;
        Lines volumes;
    } cases[] = {
        {"spring_discord_invite", {"volume BGM_Metagame 0.2 over 0.5", "popup GameStateSellXPopup", "volume BGM_Metagame 1.0 over 0.5"}},
        {"spring_offer", {"popup GameStateSellXPopup"}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        log->clear();
        const std::string templateId = c.templateId;
        RunTransitions({Reaction<ShowPopupReaction>([&](ShowPopupReaction& r) { r.TemplateId = templateId; })});
        // Only volume and popup lines are kept, so the hides and shows of the interface do not
        // matter here.
        Lines seen;
        for (const std::string& line : *log)
            if (line.rfind("volume", 0) == 0 || line.rfind("popup", 0) == 0) seen.push_back(line);
        EXPECT_EQ(seen, c.volumes);
    }
}

TEST_F(HubLiveOpsTest, AFollowUpReactionOfAPopupRunsRightAfterItAndOnlyAPopupWithoutOneShowsTheInterfaceOnClose) {
    Start();
    // Plays the part of the popup's state. The name is checked first, as the any_cast throws for
    // another popup's context; the answer goes through the results pointer, which the hub reads
    // once the popup has closed.
    whileOpen = [](const PopupRecorder::Push& push) {
        if (push.name != "GameStateSellXPopup") return;
        const auto& context = std::any_cast<const GameStateSellXPopupContext&>(push.context);
        if (context.templateId == "asks_settings") context.results->popupReaction = std::make_shared<OpenSettingsReaction>();
    };
    struct Case {
        const char* templateId;
        // In the plain case the first show is the popup's own on closing and the last one belongs
        // to the end of the transitions. With a follow-up only the last remains, so the interface
        // does not appear between the two popups.
        Lines log;
    } cases[] = {
        {"asks_settings",
         {"hide ui 110", "badges hide", "popup GameStateSellXPopup", "hide ui 100", "popup GameStateSettings", "show ui 110", "badges show"}},
        {"plain", {"hide ui 110", "badges hide", "popup GameStateSellXPopup", "show ui 110", "badges show", "show ui 110"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        log->clear();
        const std::string templateId = c.templateId;
        // Only the popup's own show on close would show the interface before the transitions end.
        RunTransitions({Reaction<ShowPopupReaction>([&](ShowPopupReaction& r) {
            r.TemplateId = templateId;
            r.ShowUIOnClose = true;
        })});
        // The transitions line is left out because the hides, popups and shows are the subject.
        EXPECT_EQ(Without("transitions"), c.log);
    }
}

// Unlike a popup reaction, no "badges hide" line comes before the settings, yet the end of the
// transitions shows the badges all the same.
TEST_F(HubLiveOpsTest, ASettingsReactionHidesOnlyTheHeadsUpDisplay) {
    Start();
    RunTransitions({Reaction<OpenSettingsReaction>()});
    EXPECT_EQ(*log, (Lines{"transitions 1", "hide ui 100", "popup GameStateSettings", "show ui 110", "badges show"}));
}

TEST_F(HubLiveOpsTest, OnlyWebAddressesAreOpenedAndARefusedOneIsLogged) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"ftp://example.test/x", false},
        {"mailto:someone@example.test", false},
        {"https://example.test/spring", true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture for each case, so a refusal logged for an earlier address cannot satisfy
        // this one.
        GameLoggerCapture capture;
        // The runtime's list keeps growing over the cases, so the difference is compared and not
        // the size.
        const size_t before = runtime.openedUrls().size();
        const std::string url = c.url;
        RunTransitions({Reaction<OpenURLReaction>([&](OpenURLReaction& r) { r.url = url; })});
        EXPECT_EQ(runtime.openedUrls().size() - before, c.opened ? 1u : 0u);
        // Guarded because back() on an empty list is undefined, and the first cases open nothing.
        if (c.opened) {
            EXPECT_EQ(runtime.openedUrls().back(), url);
        }
        EXPECT_EQ(capture.Contains("Not a web address, not opened: \"" + url + "\""), !c.opened);
    }
}

TEST_F(HubLiveOpsTest, ACalendarOrQuestsReactionWithoutItsEventTakesTheStartedOneOrLogsAndPushesNothing) {
    Start();
    // The reactions carry no event of their own, so the outcome depends on what the search for a
    // started one returns: null leads to the error, an event of the right kind to its popup.
    struct Case {
        std::shared_ptr<ISellXEventReaction> reaction;
        std::shared_ptr<SellXEvent> started;
        const char* popup;
        const char* error;
    } cases[] = {
        {Reaction<OpenCalendarReaction>(), nullptr, nullptr, "[GameStateMetagame] No calendar event active."},
        {Reaction<OpenQuestsReaction>(), nullptr, nullptr, "[GameStateMetagame] No quests event active."},
        {Reaction<OpenCalendarReaction>(), MakeEvent<SellXCalendarEvent>("CalendarEvent", "SpringCalendar"), "popup GameStateCalendar", nullptr},
        {Reaction<OpenQuestsReaction>(), MakeEvent<SellXQuestsEvent>("QuestsEvent", "SpringQuests"), "popup GameStateQuests", nullptr},
    };
    for (const Case& c : cases) {
        GameLoggerCapture capture;
        sellX->started = c.started;
        log->clear();
        RunTransitions({c.reaction});
        EXPECT_EQ(std::count_if(log->begin(), log->end(), [](const std::string& line) { return line.rfind("popup", 0) == 0; }),
                  c.popup ? 1 : 0);
        if (c.popup) {
            EXPECT_TRUE(LogHas(c.popup));
        }
        if (c.error) {
            // The full list of errors is compared, so a second, unexpected error would fail as
            // well.
            EXPECT_EQ(capture.Messages(LogLevel::Error), Lines{c.error});
        }
        // The interface was hidden; the transitions' end brings it back.
        EXPECT_EQ(log->front(), "transitions 1");
        EXPECT_TRUE(LogHas("show ui 110"));
    }
    // Looked up by name, as the quests popup was pushed after it. The calendar handed over must be
    // the very object that the search returned in the third case.
    const auto* calendar = popups->Last<GameStateCalendarContext>("GameStateCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->evt, std::static_pointer_cast<SellXCalendarEvent>(cases[2].started));
}

TEST_F(HubLiveOpsTest, AQuestsPopupClosedThroughGoNowLeadsToItsPageAndToMetaKeepsThePageAndTheBadgesHidden) {
    auto quests = MakeEvent<SellXQuestsEvent>("QuestsEvent", "SpringQuests");
    struct Case {
        const char* what;
        std::optional<MainScreenTo> goNow;
        ActiveScreen page;
        // Left to the page switch when the player goes to another page.
        std::optional<bool> badgesShown;
    } cases[] = {
        {"closed", std::nullopt, ActiveScreen::Meta, true},
        {"go now to Meta", MainScreenTo::ToMeta, ActiveScreen::Meta, false},
        {"go now to the store", MainScreenTo::ToStore, ActiveScreen::Store, std::nullopt},
    };
    Start();
    // Captured by reference, so each case only has to set it before its tap.
    std::optional<MainScreenTo> goNow;
    whileOpen = [&goNow](const PopupRecorder::Push& push) {
        if (push.name == "GameStateQuests") std::any_cast<const GameStateQuestsContext&>(push.context).results->targetScreen = goNow;
    };
    // One reaction object serves all three cases, so the hub must find its event and placement
    // unchanged each time.
    sellX->badgeReactions["Spring.SpringQuests"] = Reaction<OpenQuestsReaction>([&](OpenQuestsReaction& r) {
        r.evt = quests;
        r.placement = "quests badge tapped";
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the hub back to Meta if an earlier case left it elsewhere, which keeps the cases
        // independent of their order.
        if (hub->activeScreen() != ActiveScreen::Meta) {
            hub->SwitchToScreen(ActiveScreen::Meta, {});
            Frames(30);
        }
        goNow = c.goNow;
        log->clear();
        TapBadge("Spring", "SpringQuests");
        ASSERT_TRUE(LogHas("popup GameStateQuests"));
        // Counting starts at the popup, so only what happens after it opened is judged.
        const auto popupAt = std::find(log->begin(), log->end(), "popup GameStateQuests");
        if (c.badgesShown) {
            EXPECT_EQ(std::count(popupAt, log->end(), "badges show"), *c.badgesShown ? 1 : 0);
        }
        EXPECT_EQ(std::count(popupAt, log->end(), "show ui 111"), 0) << "the quests popup restores the interface itself";
        // The switch to another page needs more frames than the tap, so the page is read only
        // after these.
        Frames(30);
        EXPECT_EQ(hub->activeScreen(), c.page);
        const auto* context = popups->Last<GameStateQuestsContext>("GameStateQuests");
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->placement, "quests badge tapped");
        EXPECT_EQ(context->evt, quests);
    }
}

// The empty log also rules out the "badge handler" line: the taps are dropped before their
// handlers are run, for the rookie calendar's badge as well as for an ordinary one.
TEST_F(HubLiveOpsTest, DuringTheLeaderboardTutorialEveryBadgeTapIsIgnored) {
    Start();
    sellX->badgeReactions["Rookie.RookieCalendar"] = Reaction<OpenCalendarReaction>();
    sellX->badgeReactions["Shop.Spring"] = Reaction<ShowPopupReaction>();
    tutorial->leaderboardActive = true;
    TapBadge("Rookie", "RookieCalendar");
    TapBadge("Shop", "Spring");
    EXPECT_EQ(*log, Lines{});
    EXPECT_TRUE(popups->pushes.empty());
}

// The step is set after Start, so the hub enters its loop undisturbed. The expected order matters:
// the tutorial hears of the tap and ends its step first, and only then does the badge's handler
// run and the calendar open.
TEST_F(HubLiveOpsTest, TheRookieCalendarStepHoldsBackOtherBadgesAndItsBadgeEndsTheStepThenOpensTheCalendar) {
    auto calendar = MakeEvent<SellXCalendarEvent>("CalendarEvent", "RookieCalendar");
    Start();
    sellX->badgeReactions["Shop.Spring"] = Reaction<ShowPopupReaction>();
    sellX->badgeReactions["Rookie.RookieCalendar"] = Reaction<OpenCalendarReaction>([&](OpenCalendarReaction& r) {
        r.evt = calendar;
        r.placement = "calendar badge tapped";
    });
    tutorial->current = T::RookieCalendarEvent;

    TapBadge("Shop", "Spring");
    EXPECT_EQ(*log, Lines{}) << "held back";
    EXPECT_TRUE(popups->pushes.empty());

    TapBadge("Rookie", "RookieCalendar");
    EXPECT_EQ(*log, (Lines{"tutorial input Rookie.RookieCalendar", "tutorial calendar step done", "badge handler", "hide ui 110",
                           "badges hide", "popup GameStateCalendar", "show ui 111", "badges show"}));
    const auto* context = popups->Last<GameStateCalendarContext>("GameStateCalendar");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->placement, "calendar badge tapped");
    EXPECT_EQ(context->evt, calendar);
    EXPECT_EQ(tutorial->current, T::None);
}

// No reaction is kept under "Gone.Event", so the hub receives an empty handler and must neither
// call it nor hide the interface.
TEST_F(HubLiveOpsTest, ABadgeWithoutAHandlerChangesNothing) {
    Start();
    TapBadge("Gone", "Event");
    EXPECT_EQ(*log, Lines{});
    EXPECT_TRUE(popups->pushes.empty());
}

TEST_F(HubLiveOpsTest, WithoutWelcomeToMetaNeitherTransitionOperationCallsTheEngine) {
    Start();
    // Entering the hub may already have run the transitions, so the later checks compare with this
    // count and not with zero.
    const int entryRuns = sellX->transitionRuns;
    tutorial->completed.erase(T::WelcomeToMeta);
    // Stays raised through the blocked part, since only a run lowers it.
    sellX->pending = true;
    Frames(10);
    EXPECT_EQ(sellX->transitionRuns, entryRuns);
    // Called directly and without stepping a frame: both must return already completed, so the
    // block does not depend on the loop's own check.
    Task<> empty = hub->liveOps().ProcessTransitionsEmpty({});
    Task<> full = hub->liveOps().ProcessTransitions({});
    EXPECT_TRUE(empty.IsCompleted() && full.IsCompleted());
    EXPECT_EQ(sellX->transitionRuns, entryRuns);
    EXPECT_EQ(*log, Lines{}) << "nothing is shown";

    // A hub tutorial switched off stores no step and holds nothing back.
    tutorial->enabled = false;
    Frames(10);
    // The flag raised earlier is still waiting, so exactly one run follows and lowers it; the ten
    // frames do not bring a second.
    EXPECT_EQ(sellX->transitionRuns, entryRuns + 1);
}

// The same hub and fakes with live chapter 0.
struct HubLiveOpsBeforeTheFirstChapterTest : HubLiveOpsTest {
    HubLiveOpsBeforeTheFirstChapterTest() : HubLiveOpsTest(0) {}
};

// Here the count is compared with zero: at chapter 0 even entering the hub must not run the
// transitions. The tutorial steps are all done, so the chapter alone is what holds them back.
TEST_F(HubLiveOpsBeforeTheFirstChapterTest, NeitherTransitionOperationCallsTheEngine) {
    Start();
    sellX->pending = true;
    Frames(10);
    Task<> empty = hub->liveOps().ProcessTransitionsEmpty({});
    Task<> full = hub->liveOps().ProcessTransitions({});
    EXPECT_TRUE(empty.IsCompleted() && full.IsCompleted());
    EXPECT_EQ(sellX->transitionRuns, 0);
    EXPECT_EQ(*log, Lines{});
}

}  // namespace quorvex::tests::HubLiveOpsTest

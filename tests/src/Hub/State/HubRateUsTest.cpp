/*
 * Checks when the hub offers the rate-us popup, in two settings. The first fixture runs the hub
 * state with the real rate-us service over profile records that a test fills: Remake rebuilds
 * profile and service, then Start runs the hub, which must come in that order for the new records
 * to count. The second drives the prompt code alone, with scripted fakes whose tasks are already
 * complete, so results can be read without pumping frames. In both, interface changes and popup
 * pushes go into one shared log, which lets a test compare their order.
 */
#include "Hub/State/HubRateUs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/TimeSpan.h"

#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"
#include "Hub/RateUs/RateUsSystem.h"
#include "Hub/State/GameStateMetagame.h"
#include "HubStateWorld.h"
#include "support/FakeDataSource.h"

using namespace hubworld;
namespace quorvex::tests::HubRateUsTest {

using platform::DateTime;
using platform::TimeSpan;
using Lines = std::vector<std::string>;

// What the profile holds of the last rate-us popup.
struct LastPopup {
    // Measured back from the fixture's clock, so 30 minutes at 12:00 means an opening at 11:30.
    TimeSpan openedAgo;
    bool closed;
    // Zero means no rating was given, which counts differently from a low one: 0 and 4 stars let
    // the popup return, 2 stars do not.
    uint8_t stars;
};

// A hub over the real rate-us service, its records in the world's profile and a device clock the
// test sets; the hub's interface hides and shows and the pushed popups share one log.
struct HubRateUsTest : ::testing::Test, HubStateWorld {
    DateTime now{2024, 3, 10, 12, 0, 0};
    std::shared_ptr<fakes::Handler<GetTimeRequest, GetTimeResponse>> time = std::make_shared<fakes::Handler<GetTimeRequest, GetTimeResponse>>();
    std::shared_ptr<fakes::OneRecord<RateUsData>> settings =
        std::make_shared<fakes::OneRecord<RateUsData>>(RateUsData{true, true, 50, 72, 720, 336});
    std::shared_ptr<PlayerStateRateUsHandlers> records;
    std::shared_ptr<RateUsSystem> rateUs;
    platform::CancellationTokenSource stateToken;
    Task<> running;
    // Loop pass on which the rate-us popup was last pushed; -1 means it has not been pushed since
    // the latest Start.
    int64_t openedAtPass = -1;

    HubRateUsTest() {
        logHubUi = true;
        // Reads the clock at each request through the captured fixture, so a test may move it
        // after setup.
        time->answer = [this](const GetTimeRequest&) { return GetTimeResponse{now}; };
        // Every push is logged, but only the rate-us popup records its pass, so another popup
        // cannot disturb the timing check.
        popups->onOpen = [this](const PopupRecorder::Push& push) {
            log->push_back("popup " + push.name);
            if (push.name == "GameStateRateUs") openedAtPass = loopPasses;
        };
        // The records are read from the fixture when this runs, not when it is assigned, so
        // services built after a Remake get the new profile's handlers.
        addServices = [this](GameStateMetagameServices& s) {
            s._timeRequest = time;
            s._playerStateOpenClosedTimesRequest = records;
        };
        Remake({});
    }
    // Cancels the running hub and pumps a few frames so it can unwind while the fixture members
    // that the callbacks capture still exist.
    ~HubRateUsTest() override {
        stateToken.Cancel();
        Frames(3);
    }
    // A profile whose rate-us records `fill` sets, and the rate-us service over it.
    void Remake(const std::function<void(PlayerState&)>& fill) {
        // A profile stores itself when it goes.
        playerState->Dispose();
        // Edits the stored record between the old profile's final store and the new profile's
        // creation. Filling it earlier would let that store overwrite the values; filling it later
        // would be too late for the new profile. The record is edited, not reset, so fields a case
        // leaves alone keep their earlier values.
        if (fill) fill(*storage->record);
        MakeProfile();
        // An aliasing pointer: it points at the handlers inside the profile but shares ownership
        // of the profile itself, so the handlers cannot outlive it.
        records = std::shared_ptr<PlayerStateRateUsHandlers>(playerState, &playerState->RateUs());
        RateUsSystem::Dependencies d;
        d.rateUsData = settings;
        d.timeRequest = time;
        d.playerStateRateUsSystemMessages = records;
        rateUs = std::make_shared<RateUsSystem>(std::move(d));
        hubRateUs = rateUs;
    }
    void Start(GameStateMetagameContext context = {}) {
        // Ends the hub left from an earlier case and gives it frames to unwind before the counters
        // are reset. A cancelled source stays cancelled, so the next run needs a fresh one.
        stateToken.Cancel();
        Frames(3);
        stateToken = platform::CancellationTokenSource();
        loopPasses = 0;
        openedAtPass = -1;
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(context, stateToken.Token());
        // A failed assertion here returns from Start only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        Frames(5);
    }
    const GameStateRateUsContext* LastRateUs() const { return popups->Last<GameStateRateUsContext>("GameStateRateUs"); }
    // Keeps the logged order but drops other hub lines, so expectations can state the exact
    // sequence of hides, popups and shows.
    Lines UiAndPopups() const {
        Lines kept;
        for (const std::string& line : *log)
            if (line.rfind("hide ui", 0) == 0 || line.rfind("show ui", 0) == 0 || line.rfind("popup", 0) == 0) kept.push_back(line);
        return kept;
    }
};

TEST_F(HubRateUsTest, APopupTheAppLeftOpenWithinTheHourComesBackOnTheFirstPassUnlessItWasClosedOrRatedLow) {
    struct Case {
        const char* what;
        LastPopup last;
        bool comesBack;
    } cases[] = {
        {"opened 30 min ago, no stars", {TimeSpan::FromMinutes(30), false, 0}, true},
        {"opened 30 min ago, 4 stars", {TimeSpan::FromMinutes(30), false, 4}, true},
        {"opened 61 min ago", {TimeSpan::FromMinutes(61), false, 0}, false},
        {"closed after it opened", {TimeSpan::FromMinutes(30), true, 0}, false},
        {"2 stars given", {TimeSpan::FromMinutes(30), false, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remake([&](PlayerState& state) {
            state.rateUsLastOpenTime = (now - c.last.openedAgo).Ticks();
            // A closed popup gets a closing time one minute after its opening, for example 11:31
            // after 11:30. Zero stands for no closing and so lies before any opening.
            state.rateUsLastClosedTime = c.last.closed ? (now - c.last.openedAgo + TimeSpan::FromMinutes(1)).Ticks() : 0;
            state.starsFromPreviousRateFlow = c.last.stars;
        });
        // Pushes pile up over the cases, so only the difference across Start belongs to this one.
        const size_t before = popups->pushes.size();
        Start();
        EXPECT_EQ(popups->pushes.size() - before, c.comesBack ? 1u : 0u);
        // The remaining checks look at the last rate-us popup, which in a refused case could be
        // one pushed by an earlier case.
        if (!c.comesBack) continue;
        EXPECT_EQ(openedAtPass, 1);
        ASSERT_NE(LastRateUs(), nullptr);
        // The same source as an externally triggered popup, because recovery works by raising that
        // trigger and letting the hub loop act on it.
        EXPECT_EQ(LastRateUs()->source, "rate us debug");
        EXPECT_EQ(LastRateUs()->rateUsSystem, rateUs);
        EXPECT_NE(LastRateUs()->resourceHudScreen, nullptr);
        EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
    }
}

TEST_F(HubRateUsTest, AnExternalTriggerTheServiceRefusesClearsTheFlagAndHidesAndShowsTheInterfaceAtOnce) {
    struct Case {
        const char* what;
        std::function<void(PlayerState&)> fill;
        bool pushed;
    } cases[] = {
        {"in cooldown", [this](PlayerState& state) { state.rateUsNextCooldown = (now + TimeSpan::FromHours(10)).Ticks(); }, false},
        {"already rated", [](PlayerState& state) { state.rateUsNextCooldown = 0; state.rateUsWasGameRated = true; }, false},
        {"allowed", [](PlayerState& state) { state.rateUsNextCooldown = 0; state.rateUsWasGameRated = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remake(c.fill);
        Start();
        // Drops what entering the hub logged, leaving only the lines caused by the trigger.
        log->clear();
        rateUs->SetExternalTriggerFlow(true);
        Frames(5);
        EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
        // The interface is hidden before the service is consulted, so a refusal still logs a hide.
        // The show that follows differs: 110 after a popup, 010 when none was pushed.
        const Lines expected = c.pushed ? Lines{"hide ui 110", "popup GameStateRateUs", "show ui 110"} : Lines{"hide ui 110", "show ui 010"};
        EXPECT_EQ(UiAndPopups(), expected);
        if (c.pushed) {
            EXPECT_EQ(LastRateUs()->source, "rate us debug");
        }
    }
}

TEST_F(HubRateUsTest, AWonLevelOffersThePopupOnlyWhenTheServiceAllowsItAndNoTutorialIsPending) {
    auto tutorial = std::make_shared<RecordingTutorial>(log);
    // With these marked completed, the cases control the pending tutorial through metaTutorial
    // alone.
    tutorial->completed = {TutorialType::WelcomeToMeta, TutorialType::StoreScreen, TutorialType::BuySilverCrate,
                           TutorialType::RookieCalendarEvent, TutorialType::LeaderboardTutorial};
    hubTutorial = tutorial;
    struct Case {
        const char* what;
        bool cooldown;
        bool tutorialPending;
        bool offered;
    } cases[] = {
        {"allowed", false, false, true},
        {"in cooldown", true, false, false},
        {"a tutorial pending", false, true, false},
    };
    GameStateMetagameContext won;
    won.isFromQuorvex = true;
    won.fromQuorvexWithWin = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remake([&](PlayerState& state) { state.rateUsNextCooldown = c.cooldown ? (now + TimeSpan::FromHours(10)).Ticks() : 0; });
        tutorial->metaTutorial.hasTutorial = c.tutorialPending;
        tutorial->metaTutorial.tutorialType = c.tutorialPending ? TutorialType::MetaGoodLuck : TutorialType::None;
        // Cleared before Start, because this offer is made while the hub is being entered.
        log->clear();
        const size_t before = popups->pushes.size();
        Start(won);
        EXPECT_EQ(popups->pushes.size() - before, c.offered ? 1u : 0u);
        const Lines rateUsLines = UiAndPopups();
        if (c.offered) {
            EXPECT_EQ(LastRateUs()->source, "rate us chapter complete");
            // Searches for the popup instead of comparing the whole list, as entering the hub may
            // log other interface lines.
            EXPECT_NE(std::find(rateUsLines.begin(), rateUsLines.end(), "popup GameStateRateUs"), rateUsLines.end());
        } else {
            // Unlike the external trigger, this path checks its conditions before hiding anything,
            // so a refusal leaves no 110 hide in the log.
            EXPECT_EQ(std::count(rateUsLines.begin(), rateUsLines.end(), "hide ui 110"), 0) << "nothing is hidden";
        }
        EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
    }
}

// A rate-us service whose flow is allowed or refused as the test says; the trigger flag's writes are kept.
class ScriptedRateUs final : public IRateUsSystem {
public:
    bool allowed = false;
    bool externalTrigger = false;
    // Keeps every write in order, which tells a flag that was never touched from one written as
    // false.
    std::vector<bool> triggerWrites;
    bool ShouldExternalTriggerFlow() override { return externalTrigger; }
    void SetExternalTriggerFlow(bool shouldTrigger) override {
        externalTrigger = shouldTrigger;
        triggerWrites.push_back(shouldTrigger);
    }
    bool ShouldTriggerFlow() override { return allowed; }
    void StartRateUsCooldown(uint8_t) override {}
    Task<bool> TriggerStoreRate(CancellationToken) override { return Task<bool>::FromResult(false); }
    void TriggerFeedback() override {}
    void RegisterRateUsOpen() override {}
    void RegisterRateUsClose() override {}
    DateTime GetLastOpenTime() override { return {}; }
    DateTime GetLastClosedTime() override { return {}; }
    int64_t GetCoinRewardValue() override { return 0; }
};

// Records the names pushed; each popup ends at once.
class PushedNames final : public IGameManager {
public:
    explicit PushedNames(CallLog log) : _log(std::move(log)) {}
    std::string GetBreadcrumbs() const override { return {}; }
    std::string GetCurrentState() const override { return "GameStateMetagame"; }
    bool IsCurrentOriginatingFromStateByName(const std::string&) const override { return false; }

protected:
    Task<> StartWithStateCore(GameStateRequest, CancellationToken) override { return Task<>::Completed(); }
    // Returns a finished task, so the code awaiting the popup goes straight on to showing the
    // interface again.
    Task<> EnqueuePushStateCore(GameStateRequest request, CancellationToken) override {
        _log->push_back("popup " + request.stateName);
        return Task<>::Completed();
    }
    void EnqueueSwitchStateCore(GameStateRequest) override {}

private:
    CallLog _log;
};

// The interface's hides and shows, in the log the pushes share.
class RateUsHost final : public IHubRateUsHost {
public:
    explicit RateUsHost(CallLog log) : _log(std::move(log)) {}
    std::shared_ptr<IRateUsSystem> rateUs;
    // The value is not used here; what matters is a non-null shared pointer that the host keeps
    // alive as long as it exists.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::shared_ptr<void> HubLifetime() override { return lifetime; }
    std::shared_ptr<IRateUsSystem> rateUsSystem() const override { return rateUs; }
    std::shared_ptr<IMetaGameViewSystem> metaGameViewSystem() const override { return nullptr; }
    Task<> HideUI(bool a, bool b, bool c, CancellationToken) override {
        _log->push_back("hide ui " + RecordingHub::UiFlags(a, b, c));
        return Task<>::Completed();
    }
    Task<> ShowUI(bool a, bool b, bool c, CancellationToken) override {
        _log->push_back("show ui " + RecordingHub::UiFlags(a, b, c));
        return Task<>::Completed();
    }

private:
    CallLog _log;
};

// The prompts alone, over a fake host, clock, profile records and game manager.
struct HubRateUsAloneTest : ::testing::Test {
    CallLog log = std::make_shared<std::vector<std::string>>();
    DateTime now{2024, 3, 10, 12, 0, 0};
    std::shared_ptr<ScriptedRateUs> rateUs = std::make_shared<ScriptedRateUs>();
    std::shared_ptr<fakes::Handler<GetTimeRequest, GetTimeResponse>> time =
        std::make_shared<fakes::Handler<GetTimeRequest, GetTimeResponse>>();
    using TimesHandler =
        fakes::Handler<PlayerStateGetRateUsOpenClosedTimesRequest, PlayerStateGetRateUsOpenClosedTimesResponse>;
    std::shared_ptr<TimesHandler> times = std::make_shared<TimesHandler>();
    RateUsHost host{log};
    // Optional because it can be built only once the constructor has filled the dependencies.
    // Declared after the host it refers to, it is also destroyed before it.
    std::optional<HubRateUs> prompts;

    HubRateUsAloneTest() {
        time->response = GetTimeResponse{now};
        host.rateUs = rateUs;
        HubRateUs::Dependencies d;
        d.timeRequest = time;
        d.openClosedTimes = times;
        d.gameManager = std::make_shared<PushedNames>(log);
        // The prompts refer to this host and do not copy it, so a test can take the service away
        // later by clearing host.rateUs.
        prompts.emplace(std::move(d), host);
    }
};

// Pins the limits: an opening at 11:01 is recent enough at 12:00 while 11:00 is not, and 3 stars
// count as low while 4 do not. The service's allowed flag stays false throughout, so raising the
// trigger does not depend on it.
TEST_F(HubRateUsAloneTest, OnlyAPopupLeftOpenWithinTheHourAndNotRatedLowRaisesTheTrigger) {
    struct Case {
        const char* what;
        TimeSpan openedAgo;
        bool closed;
        uint8_t stars;
        bool raised;
    } cases[] = {
        {"opened 30 min ago, no stars", TimeSpan::FromMinutes(30), false, 0, true},
        {"opened 30 min ago, 4 stars", TimeSpan::FromMinutes(30), false, 4, true},
        {"opened 59 min ago", TimeSpan::FromMinutes(59), false, 0, true},
        {"opened 60 min ago", TimeSpan::FromMinutes(60), false, 0, false},
        {"closed after it opened", TimeSpan::FromMinutes(30), true, 0, false},
        {"1 star given", TimeSpan::FromMinutes(30), false, 1, false},
        {"3 stars given", TimeSpan::FromMinutes(30), false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rateUs->triggerWrites.clear();
        const DateTime opened = now - c.openedAgo;
        // A default DateTime stands for a popup that was never closed, being earlier than any
        // opening used here.
        times->response = {opened, c.closed ? opened + TimeSpan::FromMinutes(1) : DateTime{}, c.stars};
        prompts->ShowRecoveryFlow();
        // Expects one write of true or no write at all; lowering the flag in a refused case would
        // also fail.
        EXPECT_EQ(rateUs->triggerWrites, c.raised ? std::vector<bool>{true} : std::vector<bool>{});
    }
    // Without the rate-us service nothing is asked.
    host.rateUs = nullptr;
    // Forgets the requests made by the cases above, so an empty list proves that this call made
    // none.
    times->requests.clear();
    prompts->ShowRecoveryFlow();
    EXPECT_TRUE(times->requests.empty());
}

TEST_F(HubRateUsAloneTest, ThePopupLowersTheTriggerAndPushesOnlyWhatTheServiceAllowsBetweenAHideAndAShow) {
    struct Case {
        bool allowed;
        Lines lines;
    } cases[] = {
        {true, {"hide ui 110", "popup GameStateRateUs", "show ui 110"}},
        {false, {"hide ui 110", "show ui 010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed);
        log->clear();
        rateUs->allowed = c.allowed;
        // Set directly and not through the setter, so the flag can be false afterwards only if
        // ShowPopup lowered it, which must happen on refusal too.
        rateUs->externalTrigger = true;
        const Task<> shown = prompts->ShowPopup(nullptr, {});
        // No frames are pumped: each fake answers with a completed task, so the whole sequence has
        // to finish inside the call.
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(rateUs->externalTrigger);
        EXPECT_EQ(*log, c.lines);
    }
    // With no service the interface comes back at once and nothing is pushed.
    host.rateUs = nullptr;
    log->clear();
    // Calls the display step directly with its own source, bypassing the trigger handling in
    // ShowPopup.
    const Task<> shown = prompts->DisplayPopup(nullptr, "rate us chapter complete", {});
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(*log, (Lines{"hide ui 110", "show ui 010"}));
}

}  // namespace quorvex::tests::HubRateUsTest

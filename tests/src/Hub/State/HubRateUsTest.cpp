#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/TimeSpan.h"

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
    TimeSpan openedAgo;
    bool closed;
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
    int64_t openedAtPass = -1;

    HubRateUsTest() {
        logHubUi = true;
        time->answer = [this](const GetTimeRequest&) { return GetTimeResponse{now}; };
        popups->onOpen = [this](const PopupRecorder::Push& push) {
            log->push_back("popup " + push.name);
            if (push.name == "GameStateRateUs") openedAtPass = loopPasses;
        };
        addServices = [this](GameStateMetagameServices& s) {
            s._timeRequest = time;
            s._playerStateOpenClosedTimesRequest = records;
        };
        Remake({});
    }
    ~HubRateUsTest() override {
        stateToken.Cancel();
        Frames(3);
    }
    // A profile whose rate-us records `fill` sets, and the rate-us service over it.
    void Remake(const std::function<void(PlayerState&)>& fill) {
        // A profile stores itself when it goes.
        playerState->Dispose();
        if (fill) fill(*storage->record);
        MakeProfile();
        records = std::shared_ptr<PlayerStateRateUsHandlers>(playerState, &playerState->RateUs());
        RateUsSystem::Dependencies d;
        d.rateUsData = settings;
        d.timeRequest = time;
        d.playerStateRateUsSystemMessages = records;
        rateUs = std::make_shared<RateUsSystem>(std::move(d));
        hubRateUs = rateUs;
    }
    void Start(GameStateMetagameContext context = {}) {
        stateToken.Cancel();
        Frames(3);
        stateToken = platform::CancellationTokenSource();
        loopPasses = 0;
        openedAtPass = -1;
        running = Resolve<IGameManager>()->StartWithState<GameStateMetagame>(context, stateToken.Token());
        ASSERT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        Frames(5);
    }
    const GameStateRateUsContext* LastRateUs() const { return popups->Last<GameStateRateUsContext>("GameStateRateUs"); }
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
            state.rateUsLastClosedTime = c.last.closed ? (now - c.last.openedAgo + TimeSpan::FromMinutes(1)).Ticks() : 0;
            state.starsFromPreviousRateFlow = c.last.stars;
        });
        const size_t before = popups->pushes.size();
        Start();
        EXPECT_EQ(popups->pushes.size() - before, c.comesBack ? 1u : 0u);
        if (!c.comesBack) continue;
        EXPECT_EQ(openedAtPass, 1);
        ASSERT_NE(LastRateUs(), nullptr);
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
        log->clear();
        rateUs->SetExternalTriggerFlow(true);
        Frames(5);
        EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
        const Lines expected = c.pushed ? Lines{"hide ui 110", "popup GameStateRateUs", "show ui 110"} : Lines{"hide ui 110", "show ui 010"};
        EXPECT_EQ(UiAndPopups(), expected);
        if (c.pushed) {
            EXPECT_EQ(LastRateUs()->source, "rate us debug");
        }
    }
}

TEST_F(HubRateUsTest, AWonLevelOffersThePopupOnlyWhenTheServiceAllowsItAndNoTutorialIsPending) {
    auto tutorial = std::make_shared<RecordingTutorial>(log);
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
        log->clear();
        const size_t before = popups->pushes.size();
        Start(won);
        EXPECT_EQ(popups->pushes.size() - before, c.offered ? 1u : 0u);
        const Lines rateUsLines = UiAndPopups();
        if (c.offered) {
            EXPECT_EQ(LastRateUs()->source, "rate us chapter complete");
            EXPECT_NE(std::find(rateUsLines.begin(), rateUsLines.end(), "popup GameStateRateUs"), rateUsLines.end());
        } else {
            EXPECT_EQ(std::count(rateUsLines.begin(), rateUsLines.end(), "hide ui 110"), 0) << "nothing is hidden";
        }
        EXPECT_FALSE(rateUs->ShouldExternalTriggerFlow());
    }
}

}  // namespace quorvex::tests::HubRateUsTest

/*
 * Checks how the hub's button marks follow the player's progress, the open page and the clock. A
 * host object hands the code under test its two bars, the current page and the finished tutorial
 * steps, while fakes supply the leaderboard, evolve and patrol data. The fixture stores a profile,
 * builds a fresh HubButtonPips over it, and a test then changes the fakes and calls one update
 * method. The result is read from the real bar objects, so a case passes on what the bar ends up
 * showing. Changing the stored profile takes another call to Make, but the host, fakes and patrol
 * settings can be altered in place.
 */
#include "Hub/State/HubButtonPips.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/compat/TimeSpan.h"
#include "platform/messaging/Broker.h"

#include "../Screens/MetaScreenFixture.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "support/FakeDataSource.h"
#include "support/FakeEvolveSystem.h"
#include "support/FakeHandlers.h"
#include "support/TestProfile.h"

namespace quorvex::tests::HubButtonPipsTest {

using platform::CancellationToken;
using platform::Task;
using platform::TimeSpan;

// The displays, the page and the tutorial steps the test sets.
class PipsHost final : public IHubButtonPipsHost {
public:
    // Null stands for a hub without this bar; the last test sets both pointers to null.
    MetagameResourceHudScreen* resources = nullptr;
    BottomHudScreen* bar = nullptr;
    ActiveScreen screen = ActiveScreen::Meta;
    // Starts with WelcomeToMeta done, since the store, evolve and patrol checks hold back until
    // then. Tests clear the set to get a player before that step.
    std::set<TutorialType> completed{TutorialType::WelcomeToMeta};

    MetagameResourceHudScreen* resourceHudScreen() const override { return resources; }
    BottomHudScreen* bottomHudScreen() const override { return bar; }
    ActiveScreen activeScreen() const override { return screen; }
    bool IsTutorialStepCompleted(TutorialType type) const override { return completed.count(type) != 0; }
};

using PatrolTimesHandler = fakes::Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>;

// The marks alone, on the hub's real bars over the shipped templates and a real profile; the clock
// stands still at the profile services' moment.
struct HubButtonPipsTest : metascreens::MetaScreenFixture {
    PipsHost host;
    // The same object serves the profile and the time system, so a timestamp written into the
    // profile and the current time come from one clock.
    std::shared_ptr<support::ProfileServices> clock = std::make_shared<support::ProfileServices>();
    std::shared_ptr<PlayerStateSystem> profile;
    std::shared_ptr<fakes::OneRecord<LeaderboardData>> leaderboard =
        std::make_shared<fakes::OneRecord<LeaderboardData>>();
    std::shared_ptr<fakes::EvolveSystem> evolve = std::make_shared<fakes::EvolveSystem>();
    std::shared_ptr<PatrolTimesHandler> patrolTimes = std::make_shared<PatrolTimesHandler>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<PatrolConfiguration> patrol = std::make_shared<PatrolConfiguration>();
    // Optional because Make builds a new one for each profile; emplace destroys the one before it.
    std::optional<HubButtonPips> pips;

    // The base set-up comes first because it provides the screens from which both bars are
    // created.
    void SetUp() override {
        MetaScreenFixture::SetUp();
        host.resources = screens->CreateScreen<MetagameResourceHudScreen>();
        host.bar = screens->CreateScreen<BottomHudScreen>();
        ASSERT_NE(host.resources, nullptr);
        ASSERT_NE(host.bar, nullptr);
        leaderboard->record.isLeaderboardEnabled = true;
        patrol->minimumTimeToCollectInSeconds = 600;
        level::ChapterData chapter;
        // The chapter refers to the fixture's own patrol object, so a test can change the minimum
        // time later without building the chapter again.
        chapter.patrolConfiguration = platform::ObjectRef<PatrolConfiguration>(patrol);
        // Live chapter 3 is the first of the second map.
        chapters->chapters.Set("2-1", chapter);
        Make([](PlayerState&) {});
    }
    void TearDown() override {
        // The pips go before the profile is disposed, since they were built over it. The null
        // check covers a set-up that stopped at a failed assertion before Make ran.
        pips.reset();
        if (profile) profile->Dispose();
        MetaScreenFixture::TearDown();
    }
    // A profile stored with live and selected chapter 3 and what `fill` sets.
    template <typename Fill>
    void Make(Fill fill) {
        PlayerState state;
        state.currentLiveChapter = 3;
        state.currentSelectedChapter = 3;
        // Runs after the defaults, so a case may override the chapters as well as add other
        // values.
        fill(state);
        // For a PlayerState both overloads match equally well, and C++ then prefers the one that
        // is not a template, so this does not call itself.
        Make(state);
    }
    void Make(PlayerState state) {
        if (profile) profile->Dispose();
        auto storage = std::make_shared<support::MemoryProfileStorage>();
        storage->record = state;
        // Chapters enough for the profile to keep the live chapter it was stored with.
        profile = support::PlayerStateOver(storage, clock, fakes::RecordTable<ChapterData>::Blank(9));
        HubButtonPips::Dependencies deps;
        deps.leaderboardData = leaderboard;
        deps.playerStateSystem = profile;
        deps.timeSystem = clock;
        deps.evolveSystem = evolve;
        deps.chapterConfiguration = platform::ObjectRef<ChapterConfiguration>(chapters);
        deps.patrolTimes = patrolTimes;
        pips.emplace(std::move(deps), host);
    }
    // A missing object counts as not shown, so an expected false also passes when the bar has no
    // such object.
    static bool Active(const platform::ObjectRef<platform::GameObject>& object) {
        return object.Get() && object->activeSelf();
    }
    // The clock counts in milliseconds while patrol times are in seconds.
    int64_t NowSeconds() const { return support::ProfileServices::NOW_MS / 1000; }
};

TEST_F(HubButtonPipsTest, TheLeaderboardButtonShowsFromLiveChapterThreeOnTheMetaPageWhileTheLeaderboardIsOn) {
    struct Case {
        int32_t live;
        ActiveScreen page;
        bool enabled;
        bool shown;
    } cases[] = {
        {2, ActiveScreen::Meta, true, false},   {3, ActiveScreen::Meta, true, true},
        {3, ActiveScreen::Trials, true, false}, {3, ActiveScreen::Store, true, false},
        {3, ActiveScreen::Meta, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.live << " " << static_cast<int>(c.page) << " " << c.enabled);
        // The live chapter sits in the stored profile, so each case needs a new one; the page and
        // the leaderboard flag are read at the update and can be set afterwards.
        Make([&](PlayerState& state) {
            state.currentLiveChapter = c.live;
            state.currentSelectedChapter = c.live;
        });
        host.screen = c.page;
        leaderboard->record.isLeaderboardEnabled = c.enabled;
        pips->UpdateLeaderboardButtonVisibility();
        pips->UpdatePatrolButtonVisibility();
        EXPECT_EQ(Active(host.resources->_leaderboardButton), c.shown);
        // The patrol button depends on the page alone here: with live chapter 2 on the Meta page
        // it shows while the leaderboard button stays hidden.
        EXPECT_EQ(Active(host.resources->_patrolButton), c.page == ActiveScreen::Meta);
    }
}

TEST_F(HubButtonPipsTest,
       TheStoreMarkShowsForAnUnusedSlotOrASecondChargeFiveMinutesOldAndStandsStillBeforeWelcomeToMeta) {
    // Two used charges turn on the mark at exactly 300 seconds and not at 299. One or three used
    // charges give no mark even after 1000 seconds, so age matters only for the second.
    struct Case {
        int32_t used;
        int64_t startedSecondsAgo;
        bool mark;
    } cases[] = {{0, 0, true}, {1, 1000, false}, {2, 299, false}, {2, 300, true}, {3, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.used << " " << c.startedSecondsAgo);
        Make([&](PlayerState& state) {
            state.dailyCaseSpecialSlotChargesUsed = c.used;
            state.dailyCaseSpecialSlotTimerStart =
                clock->GetUtTimeNow().Ticks() - c.startedSecondsAgo * TimeSpan::TicksPerSecond;
        });
        // The mark is first set to the opposite of the expected value, so an update that does
        // nothing fails the case.
        host.bar->SetStoreButtonExclaimerActive(!c.mark);
        pips->UpdateStoreButtonExclaimerState();
        EXPECT_EQ(Active(host.bar->_storeButtonExclaimer), c.mark);
    }
    // No charge used would turn the mark on, as the first case shows. With WelcomeToMeta missing
    // the update has to leave the hidden mark alone.
    host.completed.clear();
    host.bar->SetStoreButtonExclaimerActive(false);
    Make([](PlayerState& state) { state.dailyCaseSpecialSlotChargesUsed = 0; });
    pips->UpdateStoreButtonExclaimerState();
    EXPECT_FALSE(Active(host.bar->_storeButtonExclaimer)) << "kept, though the slot has charges";
}

TEST_F(HubButtonPipsTest, TheEvolveMarkShowsWhenEitherNextLineIsAffordableAndNoneIsPastItsLast) {
    // Being past the last line outweighs being affordable: the third case differs from the second
    // only in bigMaxed and loses the mark.
    struct Case {
        const char* what;
        bool small;
        bool big;
        bool bigMaxed;
        bool welcomeDone;
        bool mark;
    } cases[] = {
        {"small affordable", true, false, false, true, true},
        {"big affordable", false, true, false, true, true},
        {"big affordable past its last line", false, true, true, true, false},
        {"nothing affordable", false, false, false, true, false},
        {"before WelcomeToMeta", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        evolve->smallAffordable = c.small;
        evolve->bigAffordable = c.big;
        evolve->bigMaxed = c.bigMaxed;
        host.completed = c.welcomeDone ? std::set<TutorialType>{TutorialType::WelcomeToMeta} : std::set<TutorialType>{};
        // Set to the opposite first. In the last case the mark therefore starts on and has to be
        // switched off, so before WelcomeToMeta this update clears it.
        host.bar->SetEvolveButtonExclaimerActive(!c.mark);
        pips->UpdateEvolveButtonExclaimerState();
        EXPECT_EQ(Active(host.bar->_evolveButtonExclaimer), c.mark);
    }
}

TEST_F(HubButtonPipsTest, ThePatrolPipNeedsAStartAndTheMinimumTimeWithThreeHundredSecondsForAnUnsetMinimum) {
    const int64_t now = NowSeconds();
    // Time counts from the later of activation and claim: started 5000 seconds ago but claimed 100
    // seconds ago gives 100, short of 600. Zero in both means no patrol was started, however long
    // ago zero is. A minimum of 0 or -5 is replaced by 300, so 300 seconds pass and 299 do not.
    struct Case {
        int64_t activated;
        int64_t claimed;
        int32_t minimum;
        bool pip;
    } cases[] = {
        {0, 0, 600, false},         {now - 600, 0, 600, true},
        {now - 599, 0, 600, false}, {now - 5000, now - 100, 600, false},
        {now - 300, 0, 0, true},    {now - 299, 0, 0, false},
        {now - 300, 0, -5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activated << " " << c.claimed << " " << c.minimum);
        patrolTimes->response = {c.activated, c.claimed};
        patrol->minimumTimeToCollectInSeconds = c.minimum;
        pips->UpdatePatrolButtonRedPipState();
        EXPECT_EQ(Active(host.resources->_patrolRedPip), c.pip);
    }
    // A selected chapter without a patrol, and a player before WelcomeToMeta, collect nothing.
    patrolTimes->response = {now - 5000, 0};
    // Only the entry for chapter 3 was put in the chapter table, so chapter 4 finds no patrol. The
    // last loop case left the minimum at -5, which counts as 300, so 5000 seconds would otherwise
    // be enough.
    Make([](PlayerState& state) { state.currentSelectedChapter = 4; });
    EXPECT_FALSE(pips->IsPatrolRewardCollectable());
    // The same times with chapter 3 selected do collect, which shows that the refusal above came
    // from the chapter.
    Make([](PlayerState&) {});
    EXPECT_TRUE(pips->IsPatrolRewardCollectable());
    host.completed.clear();
    EXPECT_FALSE(pips->IsPatrolRewardCollectable());
}

TEST_F(HubButtonPipsTest, WithoutItsBarsNothingIsMarkedAndWithoutBadgesTheirShowAndHideEndAtOnce) {
    host.resources = nullptr;
    host.bar = nullptr;
    pips->UpdateLeaderboardButtonVisibility();
    pips->UpdatePatrolButtonVisibility();
    pips->UpdateStoreButtonExclaimerState();
    pips->UpdateEvolveButtonExclaimerState();
    pips->UpdatePatrolButtonRedPipState();
    // The fake records each request, so an empty list shows that the update returned before asking
    // for the patrol times.
    EXPECT_EQ(patrolTimes->requests.size(), 0u) << "no bar, no patrol question";
    // Make passes no badges, and both tasks must already be complete with no frame stepped.
    EXPECT_TRUE(pips->ShowBadges({}).IsCompleted());
    EXPECT_TRUE(pips->HideBadges({}).IsCompleted());
}

}  // namespace quorvex::tests::HubButtonPipsTest

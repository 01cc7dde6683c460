/*
 * Runs the death, win and intro comics as game states pushed on a manager, and checks how taps,
 * time and cancellation move them along. Each test sets a template, pushes the state, steps frames
 * or taps, and then compares the recorded music, heartbeat, transition, sound and analytics
 * requests with exact lists. The comics share one pattern: the first segment plays out, taps
 * advance the rest, and the end restores the music and removes the screen. They differ in how many
 * taps they need, in whether a fade covers the end and in what is reported or remembered.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ComicFixture.h"

using namespace quorvex;
namespace quorvex::tests::ComicStatesTest {

using comicfixtures::ComicFixture;
using platform::TaskStatus;
using Levels = std::vector<std::pair<float, float>>;
using Ids = std::vector<std::string>;

namespace {

// The empty fixtures add no behaviour; they only group the tests of each comic under a suite name
// of its own.
struct DeathComicTest : ComicFixture {};
struct WinComicTest : ComicFixture {};
struct IntroCutsceneTest : ComicFixture {};
struct IntroCutsceneWithoutAnalyticsTest : ComicFixture {
    // Cleared in the constructor because googletest runs that before SetUp. The base constructor
    // has already finished by then, so it cannot be the place that acts on the flag.
    IntroCutsceneWithoutAnalyticsTest() { withAnalytics = false; }
};

}  // namespace

TEST_F(DeathComicTest, FiveSegmentsTakeOneTapEachAndTheTapAfterTheLastEndsBehindTheFade) {
    // The third segment is short, so the tap after it finds it finished.
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({0.2, 1, 0.1, 1, 1}, {"panel_a", "panel_b"});
    auto push = PushDeath();
    runtime.Step();
    auto* comic = Shown<DeathComicScreen>();
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->transform()->parent(), overlay->transform());
    EXPECT_EQ(uiRoot->requests.at(0).rootType, UIRootRequest::RootType::Overlay);
    EXPECT_EQ(Playing(comic), "S0");
    // The music request goes out as the comic starts, before any tap, and stays the only one until
    // the fourth segment begins.
    EXPECT_EQ(Music(), (Levels{{0.0f, 0.5f}}));
    EXPECT_TRUE(volumes->requests[0].isMusic);
    EXPECT_EQ(volumes->requests[0].id, "BGM_Quorvex");
    // The first segment is always played to its end: a tap during it is not counted.
    Tap();
    EXPECT_EQ(Playing(comic), "S0");
    // 15 frames are 0.25 s, just past the 0.2 s first segment. Playing then gives an empty string,
    // since the comic waits for a tap instead of moving on by itself.
    Frames(15);
    EXPECT_EQ(Playing(comic), "");

    Tap();
    EXPECT_EQ(Playing(comic), "S1");
    EXPECT_EQ(Played(), (Ids{"panel_a", "panel_b"}));
    EXPECT_EQ(Stopped(), Ids{"panel_a"});
    // Five frames leave the 1 s segment unfinished, so the next tap both skips it and starts the
    // following one. No second tap is needed.
    Frames(5);
    Tap();
    EXPECT_EQ(Playing(comic), "S2");
    EXPECT_EQ(Music().size(), 1u);
    // The skip and the next segment's start each stop the skipped segment's sound. Later
    // segments have no sound: nothing more is played or stopped for them.
    EXPECT_EQ(Stopped(), (Ids{"panel_a", "panel_b", "panel_b"}));
    // 20 frames are about 0.33 s, well past the 0.1 s segment. The next tap finds nothing to skip
    // and only starts segment 3.
    Frames(20);
    EXPECT_EQ(Playing(comic), "");

    Tap();
    EXPECT_EQ(Playing(comic), "S3");
    // Starting segment 3 brings the music part of the way back, to 0.3. The full level of 1.0 is
    // requested only at the end of the comic.
    EXPECT_EQ(Music(), (Levels{{0.0f, 0.5f}, {0.3f, 0.5f}}));
    Tap();
    EXPECT_EQ(Playing(comic), "S4");
    EXPECT_TRUE(transitions->requests.empty());
    EXPECT_EQ(Played().size(), 2u);

    // The fifth tap, made during the last segment, asks for the transition and does not complete
    // the push.
    Tap();
    ASSERT_EQ(transitions->requests.size(), 1u);
    EXPECT_EQ(transitions->requests[0].action, TransitionAction::Show);
    EXPECT_EQ(transitions->requests[0].transitiontype, TransitionType::FtueFade);
    // The music comes back and the comic goes only once the fade is up.
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_EQ(Music().size(), 2u);
    EXPECT_NE(Shown<DeathComicScreen>(), nullptr);
    Frames(4);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Music(), (Levels{{0.0f, 0.5f}, {0.3f, 0.5f}, {1.0f, 0.5f}}));
    // The push has already succeeded here; the screen is gone only after one more frame.
    runtime.Step();
    EXPECT_EQ(Shown<DeathComicScreen>(), nullptr);
    EXPECT_EQ(Played().size(), 2u);
}

// Both taps are queued before a single step, so this checks that input arriving together is
// neither lost nor counted twice. The 2 s segments are too long to end within these few frames, so
// only the taps can have moved the index from 0 to 1 and then to 2.
TEST_F(DeathComicTest, EachOfTwoQuickTapsAdvancesExactlyOneSegment) {
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({0.2, 2, 2});
    auto push = PushDeath();
    Frames(15);
    auto* comic = Shown<DeathComicScreen>();
    ASSERT_NE(comic, nullptr);
    platform::Input::Script().Tap({5, 5}).Tap({5, 5});
    runtime.Step();
    EXPECT_EQ(Playing(comic), "S1");
    EXPECT_EQ(comic->currentIndex(), 1);
    Frames(2);
    EXPECT_EQ(Playing(comic), "S2");
    EXPECT_EQ(comic->currentIndex(), 2);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    EXPECT_TRUE(transitions->requests.empty());
}

TEST_F(DeathComicTest, TheBackKeyAdvancesLikeATap) {
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({0.2, 2});
    auto push = PushDeath();
    Frames(15);
    // The back key arrives as Escape. With the 0.2 s segment over after 15 frames, one press has
    // to start segment 1.
    platform::Input::Script().TapKey(platform::KeyCode::Escape);
    runtime.Step();
    EXPECT_EQ(Playing(Shown<DeathComicScreen>()), "S1");
}

// Cancelling before the taps begin skips the closing steps altogether: the music stays at the
// level set on entry, no fade is requested and the screen remains. Compare the next test, where
// the same call comes later.
TEST_F(DeathComicTest, ACancellationDuringTheFirstSegmentEndsAtOnceAndLeavesTheScreen) {
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({2, 2});
    auto push = PushDeath();
    Frames(3);
    manager->Dispose();
    Frames(2);
    EXPECT_EQ(push.Status(), TaskStatus::Canceled);
    EXPECT_NE(Shown<DeathComicScreen>(), nullptr);
    EXPECT_EQ(Music(), (Levels{{0.0f, 0.5f}}));
    EXPECT_TRUE(transitions->requests.empty());
}

TEST_F(DeathComicTest, ACancellationDuringTheTapsStillShowsTheFadeRestoresTheMusicAndDisposes) {
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({0.2, 2, 2});
    auto push = PushDeath();
    Frames(15);
    Tap();
    // The first segment is over and segment 1 is running, so the cancellation falls in the part of
    // the comic whose closing steps run regardless. Six frames give the fade and the disposal time
    // to finish.
    manager->Dispose();
    Frames(6);
    EXPECT_EQ(transitions->requests.size(), 1u);
    EXPECT_EQ(Music(), (Levels{{0.0f, 0.5f}, {1.0f, 0.5f}}));
    EXPECT_EQ(Shown<DeathComicScreen>(), nullptr);
}

// Three segments take three taps: the first starts segment 1, the second starts segment 2 and the
// third closes the comic. With no fade to wait for, the push succeeds on that last tap.
TEST_F(WinComicTest, ThreeSegmentsThreeTapsWithTheMusicLowAtOnceAndNoFade) {
    levelTemplates->winComicScreen = Comic<WinComicScreen>({0.2, 1, 1});
    auto push = PushWin();
    runtime.Step();
    auto* comic = Shown<WinComicScreen>();
    ASSERT_NE(comic, nullptr);
    ASSERT_EQ(heartbeat->requests.size(), 1u);
    // Entering the win comic switches the heartbeat off with one request, made once and not
    // repeated per segment.
    EXPECT_FALSE(heartbeat->requests[0].enabled);
    EXPECT_EQ(heartbeat->requests[0].volumeMultiplier, 1.0f);
    EXPECT_EQ(heartbeat->requests[0].fadeDuration, 1.0f);
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}}));
    Frames(15);
    Tap();
    EXPECT_EQ(Playing(comic), "S1");
    Tap();
    EXPECT_EQ(Playing(comic), "S2");
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    Tap();
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}, {1.0f, 0.5f}}));
    EXPECT_TRUE(transitions->requests.empty());
    runtime.Step();
    EXPECT_EQ(Shown<WinComicScreen>(), nullptr);
}

// Here three segments take only two taps, because the tap that starts the last segment also skips
// it.
TEST_F(WinComicTest, TheSecondComicEndsOnTheTapThatStartsItsLastSegment) {
    levelTemplates->winComicScreen4 = Comic<WinComicScreen4>({0.2, 1, 1}, {"a", "b", "c"});
    auto push = PushWin4();
    runtime.Step();
    EXPECT_EQ(heartbeat->requests.size(), 1u);
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}}));
    Frames(15);
    Tap();
    EXPECT_EQ(Playing(Shown<WinComicScreen4>()), "S1");
    Tap();
    // The last segment was started and jumped to its end in the same frame.
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Played(), (Ids{"a", "b", "c"}));
    // Sound a is stopped when segment 1 starts. Sound b is stopped twice, by the skip and by the
    // start of segment 2. Sound c is stopped once, by the skip that ends the comic.
    EXPECT_EQ(Stopped(), (Ids{"a", "b", "b", "c"}));
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}, {1.0f, 0.5f}}));
    EXPECT_TRUE(transitions->requests.empty());
}

// With one segment there is no tap to wait for. After 20 frames, about 0.33 s, the 0.5 s timeline
// is still running; after 35, about 0.58 s, the comic has closed and restored the music.
TEST_F(WinComicTest, TheSecondComicOfOneSegmentClosesWhenItHasPlayedWithoutATap) {
    levelTemplates->winComicScreen4 = Comic<WinComicScreen4>({0.5});
    auto push = PushWin4();
    Frames(20);
    EXPECT_EQ(push.Status(), TaskStatus::Pending);
    Frames(15);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}, {1.0f, 0.5f}}));
}

// Four segments take three taps: two start segments 1 and 2, and the third starts segment 3 and
// ends the cutscene at once. The seen status must change only at that end, so it is checked just
// before the last tap as well.
TEST_F(IntroCutsceneTest, FourSegmentsEndOnTheThirdTapAndAreThenSeen) {
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({0.2, 1, 1, 1});
    auto push = PushIntro();
    runtime.Step();
    // The report is sent once on entry, before any segment has finished.
    ASSERT_EQ(analytics->requests.size(), 1u);
    EXPECT_EQ(analytics->requests[0].eventName, "intro cutscene started");
    EXPECT_TRUE(analytics->requests[0].properties.empty());
    EXPECT_FALSE(analytics->requests[0].immediate);
    auto* comic = Shown<IntroCutsceneScreen>();
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->transform()->parent(), overlay->transform());
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}}));
    Frames(15);
    Tap();
    Tap();
    EXPECT_EQ(Playing(comic), "S2");
    EXPECT_FALSE(player->GetIntroCutsceneStatus());
    Tap();
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(player->GetIntroCutsceneStatus());
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}, {1.0f, 0.5f}}));
    runtime.Step();
    EXPECT_EQ(Shown<IntroCutsceneScreen>(), nullptr);
}

// Cancelled in its first segment the cutscene counts as unseen and can be shown again; cancelled
// once the taps have begun it counts as seen.
TEST_F(IntroCutsceneTest, ACancellationDuringTheFirstSegmentLeavesItUnseenAndLaterMarksItSeen) {
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({0.2, 2, 2, 2});
    auto first = PushIntro();
    Frames(3);
    manager->Dispose();
    Frames(2);
    EXPECT_EQ(first.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(player->GetIntroCutsceneStatus());
    EXPECT_EQ(Music(), (Levels{{0.2f, 0.0f}}));
    EXPECT_NE(Shown<IntroCutsceneScreen>(), nullptr);

    // The first manager was disposed to cause the cancellation, so the second run needs a new one
    // with a root state started before the push.
    manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
    root = manager->StartWithState<comicfixtures::StandInRootState, int>(0, {});
    runtime.Step();
    auto second = PushIntro();
    Frames(15);
    Tap();
    manager->Dispose();
    Frames(2);
    EXPECT_TRUE(player->GetIntroCutsceneStatus());
    // The requests of both runs collect in the same list, so only the last one is compared.
    EXPECT_EQ(Music().back(), (std::pair{1.0f, 0.5f}));
}

TEST_F(IntroCutsceneWithoutAnalyticsTest, TheCutscenePlaysWithoutTheReport) {
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({0.2});
    auto push = PushIntro();
    Frames(20);
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(analytics->requests.empty());
    EXPECT_TRUE(player->GetIntroCutsceneStatus());
}

// Without a screen nothing happens; with an empty comic only the screen's own effects do.
TEST_F(ComicFixture, WithoutAScreenOrSegmentsTheComicsEndAtOnceAndTouchNoMusic) {
    struct Case {
        const char* name;
        bool screen;
        int heartbeats;
        bool seen;
    };
    // A system without templates.
    auto none = std::make_shared<fakes::ScreenSystem>();
    // The player's seen status is never reset between rows, so the one row that sets it has to
    // stay last. The heartbeat is expected once for each win comic that gets a screen, even
    // without segments.
    const Case cases[] = {
        {"death, no screen", false, 0, false}, {"death, empty", true, 0, false},
        {"win, no screen", false, 0, false},   {"win, empty", true, 1, false},
        {"win4, no screen", false, 0, false},  {"win4, empty", true, 1, false},
        {"intro, no screen", false, 0, false}, {"intro, empty", true, 0, true},
    };
    levelTemplates->deathComicScreen = Comic<DeathComicScreen>({});
    levelTemplates->winComicScreen = Comic<WinComicScreen>({});
    levelTemplates->winComicScreen4 = Comic<WinComicScreen4>({});
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The heartbeat list is cleared for each row because its count is per row. The volume and
        // transition lists are not cleared, so their checks cover all rows run so far.
        heartbeat->requests.clear();
        const std::string kind = c.name;
        std::shared_ptr<IScreenSystem> system = c.screen ? std::shared_ptr<IScreenSystem>(screens) : none;
        // PushIntro takes no screen system as an argument, so the choice for the intro rows is
        // made through this member.
        introScreens = c.screen ? std::shared_ptr<IScreenSystem>(gameScreens) : none;
        // The test for win4 has to come before the one for win, since "win4, empty" also starts
        // with "win".
        platform::Task<> push = kind.starts_with("death") ? PushDeath(system)
                                : kind.starts_with("win4") ? PushWin4(system)
                                : kind.starts_with("win")  ? PushWin(system)
                                                           : PushIntro();
        runtime.Step();
        EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
        EXPECT_TRUE(volumes->requests.empty());
        EXPECT_TRUE(transitions->requests.empty());
        EXPECT_EQ(static_cast<int>(heartbeat->requests.size()), c.heartbeats);
        EXPECT_EQ(player->GetIntroCutsceneStatus(), c.seen);
        // Checked in every row, so a screen left behind is reported under the comic that left it.
        EXPECT_EQ(screens->spawnedCount() + gameScreens->spawnedCount(), 0u);
    }
}

}  // namespace quorvex::tests::ComicStatesTest

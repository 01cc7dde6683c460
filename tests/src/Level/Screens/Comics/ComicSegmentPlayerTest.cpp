/*
 * Drives the segment player through the screens built on it, with scripted timelines first and the
 * shipped content last. The scripted tests put a template with chosen durations and sounds into a
 * configuration, create the screen from it and then step frames, so what a segment did shows in
 * its task status, the current index and the recorded play and stop requests. The order matters: a
 * template or content root has to be in place before the screen that needs it is created. Two
 * tests load the real configurations and check the comics' structure and one full run with time
 * stopped.
 */
#include "Level/Screens/Comics/ComicSegmentPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComicFixture.h"
#include "Level/Screens/QuorvexScreenConfiguration.h"
#include "Game/Screens/GameScreenConfiguration.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::ComicSegmentPlayerTest {

using comicfixtures::ComicFixture;
using platform::TaskStatus;

namespace {

struct SegmentPlayerTest : ComicFixture {
    // Replaces the template before creating the screen, so each call yields a comic with its own
    // durations. Sounds are matched to segments from the front, so a shorter list leaves the later
    // segments silent.
    DeathComicScreen* Make(const std::vector<double>& durations, std::vector<std::string> sounds = {}) {
        levelTemplates->deathComicScreen = Comic<DeathComicScreen>(durations, std::move(sounds));
        return screens->CreateScreen<DeathComicScreen>();
    }
};

}  // namespace

TEST_F(SegmentPlayerTest, AnIndexOutsideTheSegmentsCompletesAtOnceAndPlaysNothing) {
    auto* comic = Make({1, 1}, {"a", "b"});
    // With two segments the valid indexes are 0 and 1. The three tried are just below the range,
    // just past its end and well beyond it.
    for (int32_t index : {-1, 2, 7}) {
        auto segment = comic->PlaySegment(index, {});
        EXPECT_EQ(segment.Status(), TaskStatus::Succeeded) << index;
    }
    // A refused index is not recorded, so the index keeps the -1 it has before any segment starts.
    EXPECT_EQ(comic->currentIndex(), -1);
    EXPECT_FALSE(comic->IsSegmentPlaying());
    EXPECT_TRUE(played->requests.empty());
    EXPECT_EQ(Make({})->GetSegmentsCount(), 0);
}

TEST_F(SegmentPlayerTest, ASegmentEndsWhenItsTimelineHasPlayedOrAsCancelled) {
    auto* comic = Make({0.5, 5}, {"a"});
    EXPECT_EQ(comic->GetSegmentsCount(), 2);
    auto first = comic->PlaySegment(0, {});
    EXPECT_EQ(comic->currentIndex(), 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"a"});
    // At 60 frames a second 20 frames are about 0.33 s, short of the 0.5 s timeline. The 15 after
    // them bring it to about 0.58 s, past the end.
    Frames(20);
    EXPECT_EQ(first.Status(), TaskStatus::Pending);
    Frames(15);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);

    platform::CancellationTokenSource cancel;
    auto second = comic->PlaySegment(1, cancel.Token());
    // It is the start of the next segment that stops the previous sound, even though the first
    // segment had already run out by itself.
    EXPECT_EQ(Stopped(), std::vector<std::string>{"a"});
    // Three frames are a tiny part of the 5 s timeline, so only the cancellation can end this
    // segment.
    Frames(3);
    cancel.Cancel();
    Frames(2);
    EXPECT_EQ(second.Status(), TaskStatus::Canceled);
    // The second segment has no sound of its own.
    EXPECT_EQ(Played().size(), 1u);
}

// Skipping acts on the director and the sound immediately, while the task returned by PlaySegment
// ends on a following frame.
TEST_F(SegmentPlayerTest, SkippingShowsTheLastFrameStopsTheSoundAndEndsTheSegment) {
    auto* comic = Make({2}, {"a"});
    auto segment = comic->PlaySegment(0, {});
    Frames(5);
    ASSERT_TRUE(comic->IsSegmentPlaying());
    comic->SkipCurrentSegment();
    // Only 5 frames, about 0.08 s, had played, so a time of 2.0 can come only from the jump to the
    // end of the timeline.
    EXPECT_DOUBLE_EQ(comic->_playableDirector->evaluatedTime(), 2.0);
    EXPECT_FALSE(comic->IsSegmentPlaying());
    EXPECT_EQ(Stopped(), std::vector<std::string>{"a"});
    // The waiting task notices the stopped director only when the runtime steps, so its status is
    // read after this step.
    runtime.Step();
    EXPECT_EQ(segment.Status(), TaskStatus::Succeeded);

    // Without a director there is nothing to skip or to wait for.
    comic->_playableDirector = nullptr;
    EXPECT_NO_THROW(comic->SkipCurrentSegment());
    EXPECT_FALSE(comic->IsSegmentPlaying());
    // The count stays at the one stop from the first skip: with no director the call does not
    // reach the sound.
    EXPECT_EQ(Stopped().size(), 1u);
}

// The intro cutscene on a director stepped at 60 frames a second: segments without a sound of
// their own play silently and stop nothing when the next starts; a skip before any segment stops
// nothing, one during a segment ends it on its last frame.
TEST_F(ComicFixture, TheIntroCutscenePlaysSkipsAndCountsItsSegments) {
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({});
    auto* empty = gameScreens->CreateScreen<IntroCutsceneScreen>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetSegmentsCount(), 0);
    EXPECT_EQ(empty->PlaySegment(0, {}).Status(), TaskStatus::Succeeded) << "no segments: done at once";
    // The empty screen is disposed and a frame stepped before the template is swapped, so the two
    // halves of the test do not share a live screen.
    gameScreens->DisposeScreen(empty);
    runtime.Step();

    // Only segment 0 has a sound. Segments 1 and 2 cover the silent case, both as the one being
    // replaced and as the one being skipped.
    gameTemplates->introCutsceneScreenPrefab = Comic<IntroCutsceneScreen>({0.5, 0.5, 0.5}, {"intro_a"});
    auto* intro = gameScreens->CreateScreen<IntroCutsceneScreen>();
    ASSERT_NE(intro, nullptr);
    intro->SkipCurrentSegment();
    EXPECT_TRUE(Stopped().empty()) << "nothing has played yet";
    // Index 3 is one past the last of the three segments, and like the skip before it this leaves
    // the index at -1.
    EXPECT_EQ(intro->PlaySegment(3, {}).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(intro->currentIndex(), -1);

    auto first = intro->PlaySegment(0, {});
    // 40 frames are about 0.67 s, enough for the 0.5 s segment to end without a skip.
    Frames(40);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);
    auto second = intro->PlaySegment(1, {});
    EXPECT_EQ(Stopped(), std::vector<std::string>{"intro_a"});
    Frames(5);
    ASSERT_TRUE(intro->IsSegmentPlaying());
    // Started while the second segment is still running, so it takes the director over. The second
    // task must not be left pending by this, which the status checks at the end confirm.
    auto third = intro->PlaySegment(2, {});
    EXPECT_EQ(Played(), std::vector<std::string>{"intro_a"}) << "the later segments are silent";
    EXPECT_EQ(Stopped().size(), 1u) << "the silent segment has no sound to stop";
    Frames(5);
    intro->SkipCurrentSegment();
    EXPECT_DOUBLE_EQ(intro->_playableDirector->evaluatedTime(), 0.5);
    EXPECT_EQ(Stopped().size(), 1u);
    runtime.Step();
    EXPECT_EQ(third.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded) << "the segment it cut short has ended too";
    EXPECT_EQ(intro->currentIndex(), 2) << "a skip leaves the index where it was";
}

// Every comic of the content has timed segments, a panel and no more sounds than segments, and
// is placed on the overlay root at scale 1 with its panel at the origin.
TEST_F(ComicFixture, TheShippedComicsAreCompleteAndSitOnTheOverlay) {
    // The root has to be set before the loads below, which read the configurations from the
    // repository's content.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto level = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
    auto game = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
    ASSERT_FALSE(level.IsNull());
    ASSERT_FALSE(game.IsNull());
    // The loaded templates are copied into the fixture's own configurations, because those are
    // what its screen systems create from.
    levelTemplates->deathComicScreen = level->deathComicScreen;
    levelTemplates->winComicScreen = level->winComicScreen;
    levelTemplates->winComicScreen4 = level->winComicScreen4;
    gameTemplates->introCutsceneScreenPrefab = game->introCutsceneScreenPrefab;
    // The segment counts are fixed here on purpose: adding or removing a segment in the content
    // fails this test until the matching row is changed.
    struct Case {
        const char* name;
        ComicSegmentPlayer* comic;
        int32_t segments;
    };
    const Case cases[] = {
        {"death", screens->CreateScreen<DeathComicScreen>(), 5},
        {"win", screens->CreateScreen<WinComicScreen>(), 3},
        {"win4", screens->CreateScreen<WinComicScreen4>(), 3},
        {"intro", gameScreens->CreateScreen<IntroCutsceneScreen>(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.comic, nullptr);
        EXPECT_EQ(c.comic->GetSegmentsCount(), c.segments);
        for (const auto& timeline : c.comic->_timelineAssets) {
            ASSERT_NE(timeline.Get(), nullptr);
            EXPECT_GT(timeline->duration, 0.0);
        }
        EXPECT_LE(c.comic->_sounds.size(), c.comic->_timelineAssets.size());
        ASSERT_NE(c.comic->_playableDirector.Get(), nullptr);
        // The comics play over a paused level.
        EXPECT_EQ(c.comic->_playableDirector->timeUpdateMode, platform::DirectorUpdateMode::UnscaledGameTime);
        ASSERT_NE(c.comic->_screenRectTransform.Get(), nullptr);
        // The scale and the panel position are moved away from their expected values first, so the
        // checks pass only if SetupForOverlay really resets both.
        c.comic->transform()->SetLocalScale({2, 2, 2});
        c.comic->_screenRectTransform->SetLocalPosition({30, 40, 0});
        c.comic->SetupForOverlay(overlay->transform());
        EXPECT_EQ(c.comic->transform()->parent(), overlay->transform());
        EXPECT_EQ(c.comic->transform()->localScale(), platform::Vector3::one());
        EXPECT_EQ(c.comic->_screenRectTransform->localPosition(), platform::Vector3::zero());
    }
}

// The level is paused (time scale 0) while a win comic runs: its segments still play and end.
TEST_F(ComicFixture, TheShippedWinComicPlaysThroughOverAPausedLevel) {
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto level = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
    ASSERT_FALSE(level.IsNull());
    levelTemplates->winComicScreen = level->winComicScreen;
    runtime.SetTimeScale(0);
    auto push = PushWin();
    runtime.Step();
    auto* comic = Shown<WinComicScreen>();
    ASSERT_NE(comic, nullptr);
    // 300 frames are 5 s of unscaled time. The first segment has to be over before the taps begin,
    // because a tap during it is not counted, so a longer first segment in the content would fail
    // here.
    Frames(60 * 5);
    EXPECT_FALSE(comic->IsSegmentPlaying()) << "the first segment has played to its end";
    const int32_t segments = comic->GetSegmentsCount();
    // One tap per segment: with three, the first tap starts segment 1, the second starts segment 2
    // and the third closes the comic. The push must still be pending before each of them.
    for (int tap = 0; tap < segments; ++tap) {
        EXPECT_EQ(push.Status(), TaskStatus::Pending) << tap;
        Tap();
    }
    EXPECT_EQ(push.Status(), TaskStatus::Succeeded);
}

}  // namespace quorvex::tests::ComicSegmentPlayerTest

/*
 * Tests the timeline player's own rules by advancing it directly, without frames or a scene. One
 * table sets wrap modes against times near and past the end; the other tests follow one player
 * through pause, resume and stop, and through a change of asset. They keep apart three things that
 * can differ: whether it is playing, its state, and whether its graph exists.
 */
#include "platform/render/animation/TimelinePlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace quorvex::tests::TimelinePlaybackTest {

namespace {

std::shared_ptr<TimelineAsset> Clip(double duration) { return std::make_shared<TimelineAsset>("clip", duration); }

}  // namespace

TEST(TimelinePlayback, IsPlayingFollowsWrapModeAndState) {
    struct Case {
        const char* name;
        DirectorWrapMode wrap;
        double advance;
        bool stop;
        bool expectedPlaying;
        PlayState expectedState;
        double expectedTime;
    };
    // Past the end, Hold clamps 1.5 to 1 and keeps the state Playing although IsPlaying is false.
    // Loop wraps 1.5 to 0.5. None stops by itself, and a stop goes back to the initial time, hence
    // 0.25.
    const Case cases[] = {
        {"just before the end", DirectorWrapMode::Hold, 0.999, false, true, PlayState::Playing, 0.999},
        {"hold at its end reads as ended", DirectorWrapMode::Hold, 1.5, false, false, PlayState::Playing, 1.0},
        {"none at its end stops", DirectorWrapMode::None, 1.0, false, false, PlayState::Paused, 0.25},
        {"loop never ends", DirectorWrapMode::Loop, 1.5, false, true, PlayState::Playing, 0.5},
        {"stopped", DirectorWrapMode::Hold, 0.5, true, false, PlayState::Paused, 0.25},
    };
    for (const auto& c : cases) {
        TimelinePlayback player;
        player.initialTime = 0.25;
        player.extrapolationMode = c.wrap;
        auto clip = Clip(1.0);
        player.SetPlayableAsset(clip.get());
        // Moves the start from the initial time of 0.25 to 0, so an advance of 0.999 stays just
        // short of the 1 s end.
        player.SetTime(0.0);
        player.Play();
        player.Advance(c.advance);
        if (c.stop) player.Stop();
        EXPECT_EQ(player.IsPlaying(), c.expectedPlaying) << c.name;
        EXPECT_EQ(player.state(), c.expectedState) << c.name;
        EXPECT_DOUBLE_EQ(player.time(), c.expectedTime) << c.name;
        // Holds for this table because its None row reaches the end; a None row that stopped short
        // of it would need another expectation.
        EXPECT_EQ(player.IsGraphValid(), !c.stop && c.wrap != DirectorWrapMode::None) << c.name;
    }
}

TEST(TimelinePlayback, PauseKeepsTheGraphAndEventsFireOnChanges) {
    TimelinePlayback player;
    std::vector<std::string> events;
    auto a = player.played.Subscribe([&] { events.push_back("played"); });
    auto b = player.paused.Subscribe([&] { events.push_back("paused"); });
    auto c = player.stopped.Subscribe([&] { events.push_back("stopped"); });

    player.Play();
    EXPECT_FALSE(player.IsGraphValid()) << "no asset, no graph";

    auto clip = Clip(2.0);
    player.Play(clip.get());
    player.Advance(0.5);
    player.Pause();
    // Time passed while paused is dropped: the time stays at 0.5. After Resume, 0.5 s at speed 2
    // adds 1 and gives 1.5.
    player.Advance(0.5);
    EXPECT_TRUE(player.IsGraphValid());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 0.5);
    player.Resume();
    player.SetSpeed(2.0);
    player.Advance(0.5);
    EXPECT_DOUBLE_EQ(player.time(), 1.5);
    player.Stop();
    // A second stop has nothing left to end and must raise no event. Playing without an asset
    // raised none either, so the list holds four entries.
    player.Stop();
    EXPECT_EQ(events, (std::vector<std::string>{"played", "paused", "played", "stopped"}));
}

TEST(TimelinePlayback, AssigningAnotherAssetReplacesWhatPlays) {
    TimelinePlayback player;
    auto show = Clip(1.0);
    player.Play(show.get());
    player.Advance(1.0);
    ASSERT_FALSE(player.IsPlaying());
    auto hide = Clip(0.5);
    // The first timeline is at its end, so the new one has to start again from 0 instead of taking
    // over the old time.
    player.Play(hide.get());
    EXPECT_EQ(player.playableAsset(), hide.get());
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
    EXPECT_TRUE(player.IsPlaying());
    player.SetTime(player.duration());
    // Brings the evaluated time up to the time just set, with no advance in between.
    player.Evaluate();
    EXPECT_DOUBLE_EQ(player.evaluatedTime(), 0.5);
}

}  // namespace quorvex::tests::TimelinePlaybackTest

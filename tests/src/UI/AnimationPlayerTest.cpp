#include "UI/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::AnimationPlayerTest {

namespace {

constexpr double DT = 0.1;

// The timeline player sits on its own object, so that it outlives the animation player when a
// test destroys that. Frames are 0.1 s.
struct AnimationPlayerTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::TimelineAsset> idle;
    platform::PlayableDirector* director = platform::GameObject::Create("Director")->AddComponent<platform::PlayableDirector>();
    AnimationPlayer* player = nullptr;
    // Frames in which a run began: the time was put back to the start and advanced one frame.
    std::vector<int32_t> runs;

    void Place(double timelineSeconds, float startDelay, float playInterval) {
        idle = std::make_shared<platform::TimelineAsset>("Idle", timelineSeconds);
        director->extrapolationMode = platform::DirectorWrapMode::None;
        player = platform::GameObject::Create("Idler")->AddComponent<AnimationPlayer>();
        player->_playableDirector = director;
        player->_idleAnimations = idle.get();
        player->_startDelay = startDelay;
        player->_playInterval = playInterval;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            const double before = director->time();
            const bool wasPlaying = director->state() == platform::PlayState::Playing;
            runtime.Step(DT);
            const bool playing = director->state() == platform::PlayState::Playing;
            const bool restarted = playing && std::abs(director->time() - DT) < 1e-6 && (!wasPlaying || before > DT);
            if (restarted) runs.push_back(runtime.frameCount());
        }
    }
};

}  // namespace

TEST_F(AnimationPlayerTest, WithNoIntervalEachRunStartsTheFrameAfterTheLastStopped) {
    Place(0.5, 0.0f, 0.0f);
    Frames(1);
    const int32_t started = runtime.frameCount();
    EXPECT_TRUE(runs.empty()) << "the start callback's own frame only starts the delay";
    Frames(16);
    // A run plays frames 2..6 and stops in the animation step of frame 6.
    EXPECT_EQ(runs, (std::vector<int32_t>{started + 1, started + 6, started + 11, started + 16}));
    EXPECT_EQ(director->playableAsset(), idle.get());
}

TEST_F(AnimationPlayerTest, AnIntervalShorterThanTheTimelineRestartsItBeforeItEnds) {
    Place(5.0, 0.0f, 2.0f);
    Frames(1);
    const int32_t started = runtime.frameCount();
    double longest = 0;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        longest = std::max(longest, director->time());
        ASSERT_EQ(director->state(), platform::PlayState::Playing) << "frame " << runtime.frameCount();
    }
    EXPECT_EQ(runs, (std::vector<int32_t>{started + 1, started + 21, started + 41, started + 61}));
    EXPECT_LT(longest, 2.05) << "no run gets past the interval";
}

TEST_F(AnimationPlayerTest, NeitherDelayRunsWhileTheGameIsStopped) {
    Place(0.3, 1.0f, 1.0f);
    runtime.SetTimeScale(0.0f);
    Frames(40);
    EXPECT_TRUE(runs.empty()) << "the start delay stands still";
    runtime.SetTimeScale(1.0f);
    Frames(10);
    ASSERT_EQ(runs.size(), 1u);
    const int32_t firstRun = runs[0];
    Frames(4);
    runtime.SetTimeScale(0.0f);
    Frames(40);
    EXPECT_EQ(runs.size(), 1u) << "the interval stands still";
    runtime.SetTimeScale(1.0f);
    Frames(10);
    // 1 s of game time after the first run: 4 frames before the pause and 6 after it.
    EXPECT_EQ(runs, (std::vector<int32_t>{firstRun, firstRun + 50}));
}

TEST_F(AnimationPlayerTest, DestroyingThePlayerEndsItsLoop) {
    Place(0.5, 0.0f, 0.0f);
    Frames(8);
    ASSERT_EQ(runs.size(), 2u);
    int plays = 0;
    auto counting = director->played.Subscribe([&plays] { ++plays; });
    platform::Object::Destroy(player->gameObject());
    Frames(30);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(director->state(), platform::PlayState::Paused) << "the run under way plays out and nothing starts another";

    // The same with an interval, whose restart would not start the director anew.
    Place(5.0, 0.0f, 1.0f);
    Frames(3);
    platform::Object::Destroy(player->gameObject());
    const size_t before = runs.size();
    Frames(30);
    EXPECT_EQ(runs.size(), before);
    EXPECT_NEAR(director->time(), 3.2, 1e-4) << "the last run went on from the start, never put back";
}

// The hub's play button carries an idle animation that starts a second after the screen appears.
TEST(AnimationPlayerContent, TheHubsPlayButtonPlaysItsIdleAnimationOnItsOwn) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto shipped = platform::BuiltinAssets::Load<platform::GameObject>("Metagame/Screens/MetagameHudScreen");
    ASSERT_FALSE(shipped.IsNull());
    platform::GameObject* hud = platform::Instantiate(shipped.Get());
    // A screen is made hidden; the hub shows it.
    hud->SetActive(true);
    AnimationPlayer* idler = hud->FindInChildren<AnimationPlayer>(true);
    ASSERT_NE(idler, nullptr);
    EXPECT_EQ(idler->gameObject()->name, "MetaPlayButton");
    ASSERT_NE(idler->_playableDirector.Get(), nullptr);
    ASSERT_NE(idler->_idleAnimations.Get(), nullptr);
    int plays = 0;
    auto counting = idler->_playableDirector->played.Subscribe([&plays] { ++plays; });
    for (int i = 0; i < 5; ++i) runtime.Step(DT);
    EXPECT_EQ(plays, 0) << "it waits its start delay";
    for (int i = 0; i < 10; ++i) runtime.Step(DT);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(idler->_playableDirector->playableAsset(), idler->_idleAnimations.Get());
    platform::Object::Destroy(hud);
}

}  // namespace quorvex::tests::AnimationPlayerTest

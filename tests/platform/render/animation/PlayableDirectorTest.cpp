/*
 * Exercises a timeline player as a component: who counts as playing, which clock moves it, and how
 * it starts on a copied object. The fixture supplies a runtime and a 0.5 s timeline, and its
 * helper returns a director that already plays. The tests then step frames, since both the advance
 * of time and the delayed destruction happen inside a step.
 */
#include "platform/render/animation/PlayableDirector.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"

using namespace platform;

namespace quorvex::tests::PlayableDirectorTest {

namespace {

struct PlayableDirectorTest : ::testing::Test {
    Runtime runtime;
    std::shared_ptr<TimelineAsset> show = std::make_shared<TimelineAsset>("Show", 0.5);

    // The wrap and update modes are set before Play, so the timeline runs under them from its
    // first frame.
    PlayableDirector* Director(DirectorWrapMode wrap, DirectorUpdateMode update = DirectorUpdateMode::GameTime) {
        auto* director = GameObject::Create("Window")->AddComponent<PlayableDirector>();
        director->extrapolationMode = wrap;
        director->timeUpdateMode = update;
        director->Play(show.get());
        return director;
    }
};

Task<> RecordTimeInUpdate(PlayableDirector* director, double* seen) {
    co_await NextFrame();
    *seen = director->time();
}

}  // namespace

TEST_F(PlayableDirectorTest, IsPlayingIsFalseForMissingOrDestroyedDirectors) {
    auto* director = Director(DirectorWrapMode::Loop);
    ObjectRef<PlayableDirector> handle = director;
    EXPECT_TRUE(PlayableDirector::IsPlaying(handle));
    // A bare nullptr names no type, so the cast says which kind of pointer is passed; a null
    // director reads as not playing.
    EXPECT_FALSE(PlayableDirector::IsPlaying(static_cast<PlayableDirector*>(nullptr)));
    Object::Destroy(director->gameObject());
    EXPECT_TRUE(PlayableDirector::IsPlaying(handle)) << "live until the end of the frame";
    runtime.Step();
    EXPECT_FALSE(PlayableDirector::IsPlaying(handle));
}

TEST_F(PlayableDirectorTest, AdvancesInTheAnimationStepByItsUpdateMode) {
    runtime.SetTimeScale(0.0f);
    auto* scaled = Director(DirectorWrapMode::Hold);
    // With game time stopped, this director still gets 0.125 s a frame and covers its 0.5 s in
    // four frames, while the scaled one stays at 0 and goes on playing.
    auto* unscaled = Director(DirectorWrapMode::None, DirectorUpdateMode::UnscaledGameTime);
    // A wait polled in Update still sees the time before this frame's step.
    double seenInUpdate = -1.0;
    // The task resumes in the first frame's Update, before the director has moved, and so records
    // 0; the initial -1 would show that it never ran.
    auto probe = RecordTimeInUpdate(unscaled, &seenInUpdate);
    runtime.RunUntil([&] { return !unscaled->IsPlaying(); }, 100, 0.125);
    EXPECT_EQ(runtime.frameCount(), 4) << "0.5 s of real time at time scale 0";
    EXPECT_DOUBLE_EQ(seenInUpdate, 0.0);
    EXPECT_EQ(unscaled->state(), PlayState::Paused) << "wrap mode None stops at the end";
    EXPECT_DOUBLE_EQ(scaled->time(), 0.0);
    EXPECT_TRUE(scaled->IsPlaying());
}

TEST_F(PlayableDirectorTest, PlayOnCreateStartsFromTheInitialTime) {
    auto object = GameObject::CreateDetached("Intro");
    auto* director = object->AddComponent<PlayableDirector>();
    director->playOnCreate = true;
    director->initialTime = 0.25;
    director->SetPlayableAsset(show.get());
    // The detached object serves as a template: making a live copy is what triggers playOnCreate,
    // and the copy takes over the initial time and the asset.
    GameObject* copy = Instantiate(object.get());
    auto* live = copy->GetComponent<PlayableDirector>();
    EXPECT_TRUE(live->IsPlaying());
    EXPECT_DOUBLE_EQ(live->time(), 0.25);
    EXPECT_EQ(live->playableAsset(), show.get());
    EXPECT_FALSE(director->IsGraphValid()) << "the template itself never plays";
}

}  // namespace quorvex::tests::PlayableDirectorTest

/*
 * Tests three components that run along a clock: Animation, VideoPlayer and TrailRenderer. The
 * steps are binary fractions of a second such as 0.125, so their sums are exact and the tests can
 * check the very step on which something ends. A time scale of zero tells game time from real
 * time.
 */
#include <gtest/gtest.h>

#include "platform/render/animation/Animation.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VideoPlayer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

TEST(ClipPlayers, SimpleAnimationPlaysItsClipOnGameTime) {
    Runtime runtime;
    auto fade = std::make_shared<AnimationClip>("FadeIn", 0.25f);
    auto* animation = GameObject::Create("Cover")->AddComponent<Animation>();
    animation->clip = fade.get();
    EXPECT_FALSE(animation->isPlaying()) << "the clip came after creation";
    ASSERT_TRUE(animation->Play("FadeIn"));
    EXPECT_FALSE(animation->Play("Missing"));
    runtime.SetTimeScale(0.0f);
    // A step as long as the whole clip, but at scale 0 it adds nothing. The two later steps of
    // 0.125 add up to the clip's 0.25 and end it.
    runtime.Step(0.25);
    EXPECT_TRUE(animation->IsPlaying("FadeIn"));
    runtime.SetTimeScale(1.0f);
    runtime.Step(0.125);
    runtime.Step(0.125);
    EXPECT_FALSE(animation->isPlaying());
}

TEST(ClipPlayers, VideoFinishesAfterItsLengthOfRealTime) {
    Runtime runtime;
    auto* video = GameObject::Create("Comic")->AddComponent<VideoPlayer>();
    video->length = 0.5;
    int finished = 0;
    auto subscription = video->finished.Subscribe([&](VideoPlayer*) { ++finished; });
    video->Play();
    runtime.SetTimeScale(0.0f);
    EXPECT_TRUE(runtime.RunUntil([&] { return finished > 0; }, 10, 0.125));
    // 0.5 seconds in steps of 0.125 are four frames, and the time scale of 0 does not hold them
    // back.
    EXPECT_EQ(runtime.frameCount(), 4);
    EXPECT_FALSE(video->isPlaying());
}

TEST(ClipPlayers, TrailKeepsThePathOfItsTime) {
    Runtime runtime;
    auto* object = GameObject::Create("Bullet");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 1; i <= 4; ++i) {
        object->transform()->SetPosition({static_cast<float>(i), 0, 0});
        runtime.Step(0.125);
    }
    // The points were left at 0.125, 0.25, 0.375 and 0.5 seconds. At the end x 1 is 0.375 old and
    // dropped, while x 2 is exactly 0.25 old and still kept.
    EXPECT_EQ(trail->positions(), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    // Switched off before the clear, or the next step could add a point again.
    trail->emitting = false;
    trail->Clear();
    runtime.Step(0.125);
    EXPECT_EQ(trail->positionCount(), 0);
}

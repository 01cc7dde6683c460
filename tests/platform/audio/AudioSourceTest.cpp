#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioTrace.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

TEST(AudioSource, EndsAfterLengthOverPitchOnRealTimeEvenAtTimeScaleZero) {
    Runtime runtime;
    AudioTrace::Clear();
    auto clip = std::make_shared<AudioClip>("player_death", 1.0f);
    auto* source = GameObject::Create("Voice1")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->pitch = 2.0f;
    source->Play();
    runtime.SetTimeScale(0.0f);
    EXPECT_TRUE(runtime.RunUntil([&] { return !source->isPlaying(); }, 100, 0.125));
    EXPECT_EQ(runtime.frameCount(), 4);
    ASSERT_EQ(AudioTrace::EntriesOf("Voice1").size(), 2u);
    EXPECT_EQ(AudioTrace::EntriesOf("Voice1")[1].ToString(), "4 End Voice1 player_death");
}

TEST(AudioSource, OneShotObjectGoesAwayAfterItsClip) {
    Runtime runtime;
    auto clip = std::make_shared<AudioClip>("ui_popup_close", 0.25f);
    ObjectRef<AudioSource> shot = AudioSource::PlayAtPosition(clip.get(), Vector3::zero());
    ASSERT_FALSE(shot.IsNull());
    EXPECT_EQ(shot->gameObject()->name, "One shot audio");
    runtime.Step(0.125);
    EXPECT_FALSE(shot.IsNull());
    runtime.Step(0.125);
    EXPECT_TRUE(shot.IsNull());
}

TEST(AudioSource, UnloadedClipStopsTheVoiceAndDisablingStopsIt) {
    Runtime runtime;
    auto clip = std::make_shared<AudioClip>("BGM_Quorvex", 10.0f);
    auto* source = GameObject::Create("BGM_Quorvex")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->loop = true;
    source->Play();
    runtime.Step(0.5);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetEnabled(true);
    source->Play();
    Object::DestroyNow(clip.get());
    EXPECT_EQ(source->clip(), nullptr);
    runtime.Step();
    EXPECT_FALSE(source->isPlaying());
}

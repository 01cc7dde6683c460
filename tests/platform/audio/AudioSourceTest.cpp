/*
 * Runs AudioSource components inside a runtime and checks when they stop, how they react to losing
 * their clip, and how content gives them a mixer group. The playback tests step the runtime with
 * fixed durations so that end frames can be worked out. The group tests build a small bundle in
 * memory and vary one JSON value in it; a good value yields a loaded bundle, a bad one a null
 * reference and a log message.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTrace.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace quorvex::tests::AudioSourceTest {

TEST(AudioSource, EndsAfterLengthOverPitchOnRealTimeEvenAtTimeScaleZero) {
    Runtime runtime;
    AudioTrace::Recording recording;
    auto clip = std::make_shared<AudioClip>("player_death", 1.0f);
    auto* source = GameObject::Create("Voice1")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->pitch = 2.0f;
    source->Play();
    runtime.SetTimeScale(0.0f);
    // A 1 s clip at pitch 2 lasts 0.5 s, which is four steps of 0.125 s. The time scale of 0 must
    // not hold it up.
    EXPECT_TRUE(runtime.RunUntil([&] { return !source->isPlaying(); }, 100, 0.125));
    EXPECT_EQ(runtime.frameCount(), 4);
    ASSERT_EQ(AudioTrace::EntriesOf("Voice1").size(), 2u);
    // The traced text opens with the frame number, here the fourth.
    EXPECT_EQ(AudioTrace::EntriesOf("Voice1")[1].ToString(), "4 End Voice1 player_death");
}

TEST(AudioSource, OneShotObjectGoesAwayAfterItsClip) {
    Runtime runtime;
    auto clip = std::make_shared<AudioClip>("ui_popup_close", 0.25f);
    // The source removes its own object, so the test holds an ObjectRef, which turns null, and not
    // a raw pointer that would dangle.
    ObjectRef<AudioSource> shot = AudioSource::PlayAtPosition(clip.get(), Vector3::zero());
    ASSERT_FALSE(shot.IsNull());
    EXPECT_EQ(shot->gameObject()->name, "One shot audio");
    // Half of the 0.25 s clip. The second step reaches the end and the object is gone within that
    // step.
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
    // Disabling is a stop and not a pause: the position falls back to 0, and the test has to call
    // Play again after enabling.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetEnabled(true);
    source->Play();
    // The source sees the missing clip at once, but the test checks isPlaying after the next step.
    // The shared pointer still holds the memory, so the comparison with null is about the
    // destroyed state.
    Object::DestroyNow(clip.get());
    EXPECT_EQ(source->clip(), nullptr);
    runtime.Step();
    EXPECT_FALSE(source->isPlaying());
}

namespace {

// The argument is pasted into the JSON as it is, so it must be a complete JSON value with its own
// quotes and braces. The bundle's name is the part before the colon in "$asset" references.
ObjectRef<AssetBundle> BundleWithPlayer(const std::string& outputGroup) {
    // "Master/SFX/UI" stands before "Master/SFX" on purpose of the lookup test: taking the first
    // group at or below the path could give the wrong one.
    const std::string text = R"({"format": "quorvex-bundle", "version": 1, "name": "soundbank_common", "assets": [
        {"path": "mixer", "type": "AudioMixer", "data": {"kind": "audioMixer", "name": "Main",
          "groups": ["Master", "Master/SFX/UI", "Master/SFX", "Master/BGM"], "parameters": {"VolumeSFX": 0}}},
        {"path": "tap", "type": "AudioClip", "data": {"kind": "audioClip", "name": "ui_button_tap", "length": 0.25}},
        {"path": "Player", "type": "GameObject", "data": {"kind": "prefab", "name": "Player", "root": {"name": "Player",
          "components": [{"type": "AudioSource", "playOnCreate": false, "outputGroup": )" +
                             outputGroup + "}]}}}]}";
    return AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

TEST(AudioSource, OutputGroupComesFromContentAndSurvivesCopies) {
    Runtime runtime;
    auto bundle = BundleWithPlayer(R"({"$asset": "soundbank_common:mixer", "group": "Master/SFX"})");
    ASSERT_FALSE(bundle.IsNull());
    auto mixer = bundle->LoadAsset<AudioMixer>("mixer");
    // The group lies outside the prefab, so the copy must point to the same group of the bundle's
    // mixer.
    GameObject* player = Instantiate(bundle->LoadAsset<GameObject>("Player").Get());
    AudioMixerGroup* group = player->GetComponent<AudioSource>()->outputGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->path(), "Master/SFX") << "the exact path, not the first group below it";
    EXPECT_EQ(group->mixer(), mixer.Get());
    float volume = 1.0f;
    EXPECT_TRUE(group->mixer()->GetFloat("VolumeSFX", volume));
    EXPECT_EQ(volume, 0.0f);

    auto* none = GameObject::Create("Silent")->AddComponent<AudioSource>();
    EXPECT_EQ(none->outputGroup.Get(), nullptr) << "a source may have no group";
}

TEST(AudioSource, OutputGroupThatContentCannotNameFailsTheLoad) {
    struct Case {
        const char* reference;
        const char* error;
    };
    // The cases cover a group the mixer lacks, a missing group, a "$ref" in place of "$asset", a
    // group that is no text, and an asset of another type. The errors are fragments, looked up
    // within the log.
    const Case cases[] = {
        {R"({"$asset": "soundbank_common:mixer", "group": "Master/Voice"})", "has no group \"Master/Voice\""},
        {R"({"$asset": "soundbank_common:mixer"})", "with \"group\""},
        {R"({"$ref": "x", "group": "Master"})", "with \"group\""},
        {R"({"$asset": "soundbank_common:mixer", "group": 3})", "the group's path as a text"},
        {R"({"$asset": "soundbank_common:tap", "group": "Master"})", "is no AudioMixer"},
    };
    for (const auto& c : cases) {
        // A new runtime and log for each case, so a message from one cannot satisfy the next.
        Runtime runtime;
        LogCapture capture;
        EXPECT_TRUE(BundleWithPlayer(c.reference).IsNull()) << c.reference;
        EXPECT_TRUE(capture.Contains(c.error)) << c.reference;
    }
}

}  // namespace quorvex::tests::AudioSourceTest

/*
 * Moves a voice by hand with Advance, without a runtime, and checks its position, its end and its
 * trace entries; the last test covers mixer groups and parameters. The position counts seconds of
 * the clip, so it grows by the step times the pitch. Trace entries are gathered while an
 * AudioTrace::Recording is alive.
 */
#include "platform/audio/AudioPlayback.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTrace.h"

using namespace platform;

namespace quorvex::tests::AudioPlaybackTest {

namespace {

// Supplies the name that trace entries carry as their source.
struct Voice : AudioPlayback {
    std::string TraceName() const override { return "Voice1"; }
};

// SetClip takes a raw pointer, so each test keeps the returned pointer in a local while the voice
// plays.
std::shared_ptr<AudioClip> Clip(float length) { return std::make_shared<AudioClip>("ui_button_tap", length); }

}  // namespace

TEST(AudioPlayback, EndsAfterLengthOverPitch) {
    AudioTrace::Recording recording;
    Voice voice;
    auto clip = Clip(1.0f);
    voice.SetClip(clip.get());
    voice.pitch = 2.0f;
    voice.Play();
    // A step of 0.25 s at pitch 2 moves 0.5 s through the clip. The second step reaches the length
    // of 1 s, which ends the voice and puts its time back to 0.
    voice.Advance(0.25);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FLOAT_EQ(voice.time(), 0.5f);
    voice.Advance(0.25);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.time(), 0.0f);
    ASSERT_EQ(AudioTrace::Entries().size(), 2u);
    EXPECT_EQ(AudioTrace::Entries()[1].kind, AudioTraceKind::End);
    EXPECT_EQ(AudioTrace::Entries()[1].source, "Voice1");
}

TEST(AudioPlayback, NothingIsTracedOutsideARecording) {
    Voice voice;
    auto clip = Clip(1.0f);
    voice.SetClip(clip.get());
    {
        AudioTrace::Recording recording;
        voice.Play();
        EXPECT_EQ(AudioTrace::Entries().size(), 1u);
    }
    // The end of the recording also drops what it had gathered.
    EXPECT_TRUE(AudioTrace::Entries().empty());
    voice.Stop();
    voice.Play();
    EXPECT_TRUE(AudioTrace::Entries().empty());
}

TEST(AudioPlayback, PausedVoiceCountsAsNotPlayingAndResumesWhereItWas) {
    Voice voice;
    auto clip = Clip(1.0f);
    voice.SetClip(clip.get());
    voice.Play();
    voice.Advance(0.25);
    voice.Pause();
    // Time passing during a pause does not count, so the position stays at 0.25.
    voice.Advance(0.5);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_FLOAT_EQ(voice.time(), 0.25f);
    voice.UnPause();
    EXPECT_TRUE(voice.isPlaying());
    voice.Advance(0.25);
    EXPECT_FLOAT_EQ(voice.time(), 0.5f);
    voice.Stop();
    EXPECT_EQ(voice.time(), 0.0f);
    voice.UnPause();
    EXPECT_FALSE(voice.isPlaying()) << "a stopped voice does not resume";
}

TEST(AudioPlayback, LoopWrapsAndNoClipPlaysNothing) {
    Voice voice;
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    auto clip = Clip(1.0f);
    voice.SetClip(clip.get());
    voice.loop = true;
    voice.Play();
    // One large step may cross the end several times: 2.5 s in a 1 s clip wraps to 0.5.
    voice.Advance(2.5);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FLOAT_EQ(voice.time(), 0.5f);
}

TEST(AudioMixer, FindsGroupsByPathAndSetsOnlyExposedParameters) {
    auto mixer = AudioMixer::Create("Main", {"Master", "Master/SFX", "Master/BGM", "Master/SFX/UI"},
                                    {{"VolumeSFX", 0.0f}, {"VolumeBGM", 0.0f}});
    // A search gives the group at the path and those below it. The path starts at the root, so
    // "Master" finds all four and "SFX" alone finds none.
    auto sfx = mixer->FindGroups("Master/SFX");
    ASSERT_EQ(sfx.size(), 2u);
    EXPECT_EQ(sfx[0]->path(), "Master/SFX");
    EXPECT_EQ(sfx[1]->name(), "UI");
    EXPECT_EQ(sfx[0]->mixer(), mixer.get());
    EXPECT_EQ(mixer->FindGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer->FindGroups("SFX").empty());

    float value = 1.0f;
    EXPECT_TRUE(mixer->SetFloat("VolumeBGM", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("VolumeBGM", value));
    EXPECT_EQ(value, -80.0f);
    // "Pitch" is not among the parameters passed to Create, so it can be neither set nor read.
    EXPECT_FALSE(mixer->SetFloat("Pitch", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Pitch", value));
    EXPECT_EQ(value, -80.0f) << "a failed read leaves the output alone";
}

}  // namespace quorvex::tests::AudioPlaybackTest

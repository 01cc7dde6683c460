/*
 * Checks AudioSystem's effects, music, volume channels and sound banks without audio hardware. The
 * banks are small asset bundles packed in memory and served by a fake that can hold its answers
 * back and counts references, while the volume settings are a fake that counts writes. A test
 * builds the system from the fixture's configuration, usually loads the common bank, and then
 * advances the runtime in steps of 0.05 s, so each fade, delay and clip length has an exact
 * outcome that can be read from the voices and tracks.
 */
#include "Game/AudioService/AudioSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Profiling/TimingService.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::AudioSystemTest {

using platform::AssetBundle;
using platform::ObjectRef;
using platform::Task;

namespace {

using BundleResult = Result<ObjectRef<AssetBundle>>;

// Counts the writes, so a test can tell a system that only reads the stored switches from one that
// stores them again. The first of the pair is music, the second effects.
struct FakeSettings final : IAudioVolumeSettings {
    std::pair<bool, bool> stored{true, true};
    int writes = 0;
    std::pair<bool, bool> GetVolumeSettings() const override { return stored; }
    void SetVolumeSettings(bool music, bool sfx) override {
        stored = {music, sfx};
        ++writes;
    }
};

// Bundles answer when the test releases them; references are counted per id.
struct FakeBundles final : ISoundbankBundles {
    std::map<std::string, ObjectRef<AssetBundle>> bundles;
    std::map<std::string, int> references;
    std::vector<std::shared_ptr<platform::TaskCompletionSource<BundleResult>>> pending;
    bool answerAtOnce = true;

    Task<BundleResult> LoadBundle(const std::string& id, platform::CancellationToken) override {
        // Counted for each call, before the answer is known and also for an unknown id. Two
        // overlapping loads therefore stand at 2 until one of them is given back.
        ++references[id];
        auto source = std::make_shared<platform::TaskCompletionSource<BundleResult>>();
        auto task = source->GetTask();
        auto found = bundles.find(id);
        // The answer is fixed at the time of the call, even if it is delivered later. An unknown
        // id gives a failed result that carries no exception.
        BundleResult result = found == bundles.end() ? BundleResult::FromException(nullptr) : BundleResult::FromValue(found->second);
        if (answerAtOnce) source->TrySetResult(result);
        else {
            pending.push_back(source);
            answers.push_back(result);
        }
        return task;
    }
    void FreeBundle(const std::string& id) override { --references[id]; }
    void ReleaseAll() {
        // Delivers the held answers in the order of the calls. Both lists are cleared together, so
        // their positions keep matching for the next round.
        for (size_t i = 0; i < pending.size(); ++i) pending[i]->TrySetResult(answers[i]);
        pending.clear();
        answers.clear();
    }
    // Runs parallel to pending: answers[i] is the result for pending[i].
    std::vector<BundleResult> answers;
};

// Packs the clips into bundle bytes and loads those, so the system reads its banks through the
// real bundle code. {"hit", 1.0f} becomes the entry "Sounds/hit" with the name "hit" and a length
// of 1 s, and effects are played by that name.
ObjectRef<AssetBundle> MakeBank(const std::string& name, const std::vector<std::pair<std::string, float>>& clips) {
    std::vector<AssetBundle::Entry> entries;
    for (const auto& [clip, length] : clips)
        entries.push_back({"Sounds/" + clip, "AudioClip",
                           {{"kind", "audioClip"}, {"name", clip}, {"length", length}}});
    const std::string packed = AssetBundle::Pack(name, entries);
    return AssetBundle::LoadFromBytesNow(std::span(reinterpret_cast<const uint8_t*>(packed.data()), packed.size()));
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        bundles->bundles["soundbank_common"] =
            MakeBank("soundbank_common", {{"hit", 1.0f}, {"ui_button_tap", 0.5f}, {"coin", 2.0f}});
        config.mixer = platform::AudioMixer::Create("Mixer", {"Master", "Master/SFX", "Master/BGM"},
                                                    {{"VolumeSFX", 0.0f}, {"VolumeBGM", 0.0f}});
        // The order here is the order of the tracks: bgmTracks()[0] is BGM_Metagame.
        for (const char* name : {"BGM_Metagame", "BGM_Quorvex"}) {
            musicClips.push_back(std::make_shared<platform::AudioClip>(name, 60.0f));
            config.musicClips.emplace_back(musicClips.back());
        }
    }
    ~AudioSystemTest() override {
        if (system) system->Dispose();
    }

    // The reference is valid until the next Build, which destroys the system it refers to.
    AudioSystem& Build() {
        system = std::make_unique<AudioSystem>(config, settings, bundles);
        return *system;
    }
    // Twenty steps make a second. Adding 0.5 rounds to the nearest step, so a product that falls
    // just short of a whole number loses none: 0.45 s gives 9.5, cut to 9 steps.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) runtime.Step(0.05);
    }
    // An unknown track gives -1, which matches none of the expected volumes.
    float TrackVolume(const std::string& id) {
        for (const auto& track : system->bgmTracks())
            if (track->id() == id) return track->GetAudioSource()->volume();
        return -1;
    }

    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<FakeBundles> bundles = std::make_shared<FakeBundles>();
    std::vector<std::shared_ptr<platform::AudioClip>> musicClips;
    AudioConfiguration config;
    std::unique_ptr<AudioSystem> system;
};

TEST_F(AudioSystemTest, EffectsShareAGrowingVoicePoolAndLastTheirClipInGameTime) {
    auto& audio = Build();
    // No frame has to run before the result is read, because the fake bundles answer at once by
    // default.
    audio.LoadSoundbank("soundbank_common", {}).GetResult();
    Task<> first = audio.PlayEffect("hit", 0.0f, {});
    Task<> second = audio.PlayEffect("coin", 0.0f, {});
    Task<> third = audio.PlayEffect("coin", 0.0f, {});
    ASSERT_EQ(audio.sfxSources().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(audio.sfxSources()[i]->gameObject()->name, "Voice" + std::to_string(i + 1));
    EXPECT_EQ(audio.sfxSources()[0]->pitch, 1.0f);

    Seconds(0.9);
    EXPECT_FALSE(first.IsCompleted());
    Seconds(0.2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());

    Task<> fourth = audio.PlayEffect("ui_button_tap", 0.0f, {});
    EXPECT_EQ(audio.sfxSources().size(), 3u);
    EXPECT_EQ(audio.sfxSources()[0]->clip()->name, "ui_button_tap");

}

// A sound without a clip is silent: the log names it as a warning, once however often it is played.
TEST_F(AudioSystemTest, AnEffectWithoutAClipIsNamedOnceAsAWarning) {
    auto& audio = Build();
    audio.LoadSoundbank("soundbank_common", {}).GetResult();
    platform::LogCapture engineLog;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(audio.PlayEffect("missing", 0.0f, {}).IsCompleted());
    // The delayed way of playing warns as well, once its delay is over, and the task still
    // completes.
    Task<> delayed = audio.PlayEffectWithDelay("other_missing", 0.0f, 0.05f, {});
    Seconds(0.1);
    EXPECT_TRUE(delayed.IsCompleted());
    EXPECT_EQ(engineLog.Conditions(platform::LogType::Warning),
              (std::vector<std::string>{"[AudioSystem] Could not play effect because clip was not found - missing",
                                        "[AudioSystem] Could not play effect because clip was not found - other_missing"}));
    (void)audio.PlayEffect("coin", 0.0f, {});
    EXPECT_EQ(engineLog.Count(platform::LogType::Warning), 2u);
    // Once disposed (its banks unloaded) it plays nothing and names nothing: a screen torn down
    // after it is not missing a clip.
    audio.Dispose();
    EXPECT_TRUE(audio.PlayEffect("hit", 0.0f, {}).IsCompleted());
    EXPECT_EQ(engineLog.Count(platform::LogType::Warning), 2u);
}

// Two requests with the same delay of 0.5 s, one of them cancelled before any frame runs. After
// 0.4 s there is no voice yet, and after 0.6 s there is exactly one, for "coin". The cancelled
// task completes as well, so nobody waits on it forever.
TEST_F(AudioSystemTest, DelayedRequestPlaysAfterItsDelayOrNotAtAllWhenCancelled) {
    auto& audio = Build();
    audio.LoadSoundbank("soundbank_common", {}).GetResult();
    platform::CancellationTokenSource cancelled;
    auto dropped = audio.Invoke(PlaySoundRequest{"hit", 0.5f, 0.0f, cancelled.Token()}).playSoundTask;
    auto delayed = audio.Invoke(PlaySoundRequest{"coin", 0.5f, 0.0f, {}}).playSoundTask;
    cancelled.Cancel();
    Seconds(0.4);
    EXPECT_TRUE(audio.sfxSources().empty());
    Seconds(0.2);
    ASSERT_EQ(audio.sfxSources().size(), 1u);
    EXPECT_EQ(audio.sfxSources()[0]->clip()->name, "coin");
    EXPECT_TRUE(dropped.IsCompleted());
}

TEST_F(AudioSystemTest, MusicCrossFadesInRealTimeEvenAtTimeScaleZero) {
    auto& audio = Build();
    // Game time stands still from here on, so a fade that counted game time would never move.
    runtime.SetTimeScale(0.0f);
    audio.PlayMusicTrack("BGM_Quorvex");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(TrackVolume("BGM_Quorvex"), 1.0f);
    EXPECT_FLOAT_EQ(TrackVolume("BGM_Metagame"), 0.0f);

    audio.PlayMusicTrack("BGM_Metagame");
    Seconds(0.25);
    // Halfway through the 0.5 s fade: 1 - 0.25 / 0.5 = 0.5. The tolerance covers the rounding of
    // five added steps.
    EXPECT_NEAR(TrackVolume("BGM_Quorvex"), 0.5f, 1e-4);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(TrackVolume("BGM_Quorvex"), 0.0f);
    EXPECT_FLOAT_EQ(TrackVolume("BGM_Metagame"), 1.0f);
}

TEST_F(AudioSystemTest, HeartbeatLowersMusicAndNewEffectsExceptExemptOnes) {
    auto& audio = Build();
    audio.LoadSoundbank("soundbank_common", {}).GetResult();
    audio.PlayMusicTrack("BGM_Metagame");
    Seconds(0.5);
    audio.Invoke(SetHeartbeatModeRequest{true, 0.15f, 2.0f});
    Seconds(1.0);
    // The 2 s are the time for the full way from 1 to 0, not for the way down to 0.15. After 1 s
    // the volume is 1 - 1 / 2 = 0.5, and it reaches 0.15 after 0.85 * 2 = 1.7 s, which is why 0.7
    // s more are stepped.
    EXPECT_NEAR(TrackVolume("BGM_Metagame"), 0.5f, 1e-4);
    Seconds(0.7);
    EXPECT_NEAR(TrackVolume("BGM_Metagame"), 0.15f, 1e-4);

    auto tap = audio.PlayEffect("ui_button_tap", 0.0f, {});
    auto hit = audio.PlayEffect("hit", 0.0f, {});
    // The button tap is exempt and plays at full volume, while "hit", started in the same mode,
    // gets the lowered 0.15.
    EXPECT_FLOAT_EQ(audio.sfxSources()[0]->volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.sfxSources()[1]->volume(), 0.15f);

    // The volume rises from 0.15 back to 1 within 0.45 s, although the volume and the time passed
    // here are both 0.
    audio.SetHeartbeatMode(false, 0.0f, 0.0f);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(TrackVolume("BGM_Metagame"), 1.0f);
}

TEST_F(AudioSystemTest, ChannelSwitchIsStoredAndAppliedByTheNextSystem) {
    auto& audio = Build();
    EXPECT_TRUE(audio.GetActiveChannel(AudioChannel::Music));
    audio.ToggleChannel(AudioChannel::Music, false);
    float decibels = 0;
    ASSERT_TRUE(config.mixer->GetFloat("VolumeBGM", decibels));
    EXPECT_FLOAT_EQ(decibels, -80.0f);
    EXPECT_FALSE(audio.GetActiveChannel(AudioChannel::Music));
    EXPECT_EQ(settings->stored, (std::pair<bool, bool>{false, true}));

    system->Dispose();
    // Puts the mixer back to full volume, so only the stored switch can tell the next system that
    // music is off.
    config.mixer->SetFloat("VolumeBGM", 0.0f);
    auto& rebuilt = Build();
    EXPECT_FALSE(rebuilt.GetActiveChannel(AudioChannel::Music));
    EXPECT_TRUE(rebuilt.GetActiveChannel(AudioChannel::Fx));
    // One write, from the toggle. The rebuilt system applies the stored switches without storing
    // them again.
    EXPECT_EQ(settings->writes, 1);
}

// Both loads start before the bundle arrives, so neither finds the bank registered and each takes
// a reference. When the answers come, the bank is registered once and the extra reference is
// freed: 2 becomes 1, and the single unload brings it to 0.
TEST_F(AudioSystemTest, OverlappingLoadsOfOneBankRegisterItOnceAndGiveTheExtraReferenceBack) {
    auto& audio = Build();
    bundles->answerAtOnce = false;
    Task<> first = audio.LoadSoundbank("soundbank_common", {});
    Task<> second = audio.LoadSoundbank("soundbank_common", {});
    bundles->ReleaseAll();
    EXPECT_EQ(first.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(bundles->references["soundbank_common"], 1);
    EXPECT_FALSE(log.Contains("is already registered from another source"));

    auto playing = audio.PlayEffect("coin", 0.0f, {});
    audio.UnloadSoundbank("soundbank_common");
    EXPECT_EQ(bundles->references["soundbank_common"], 0);
    // The voice was still playing "coin", and it must let go of a clip whose bundle has just been
    // freed.
    EXPECT_EQ(audio.sfxSources()[0]->clip(), nullptr);
    audio.UnloadSoundbank("soundbank_common");
    EXPECT_TRUE(log.Contains("[AudioSystem] Trying to unload soundbank soundbank_common which is not loaded."));
}

// After 0.6 s the 0.5 s tap has ended and the 2 s "coin" is still running. The pause holds the
// effect and leaves the music playing, and the resume continues "coin" without starting the
// finished tap again.
TEST_F(AudioSystemTest, ResumeBringsBackOnlyTheEffectsThatWerePlaying) {
    auto& audio = Build();
    audio.LoadSoundbank("soundbank_common", {}).GetResult();
    auto shortOne = audio.PlayEffect("ui_button_tap", 0.0f, {});
    auto longOne = audio.PlayEffect("coin", 0.0f, {});
    Seconds(0.6);
    audio.PlayMusicTrack("BGM_Metagame");
    audio.Invoke(PauseAllSoundsRequest{});
    EXPECT_TRUE(audio.sfxSources()[1]->isPaused());
    EXPECT_TRUE(audio.bgmTracks()[0]->GetAudioSource()->isPlaying());
    audio.Invoke(ResumeAllSoundsRequest{});
    EXPECT_TRUE(audio.sfxSources()[1]->isPlaying());
    EXPECT_FALSE(audio.sfxSources()[0]->isPlaying());
}

}  // namespace

// Each stage of a bank's load and its unload is one timing sample, closed also when the load fails.
TEST_F(AudioSystemTest, BankLoadsAndUnloadsAreTimedStageByStage) {
    ProfilingConfiguration logged;
    logged.logTimeTraces = true;
    auto timing = std::make_shared<TimingService>(logged, nullptr, nullptr);
    // Built directly, because Build passes no timing service.
    system = std::make_unique<AudioSystem>(config, settings, bundles, timing);
    auto samples = [&] {
        std::vector<std::string> names;
        for (const auto& message : log.Messages(LogLevel::Information)) {
            const std::string prefix = "[TimingService] Timing Audio/";
            // Keeps the part between the prefix and the " (" that follows the name, so
            // "[TimingService] Timing Audio/Map Clips: soundbank_common (" gives "Map Clips:
            // soundbank_common".
            if (message.rfind(prefix, 0) == 0) names.push_back(message.substr(prefix.size(), message.find(" (") - prefix.size()));
        }
        return names;
    };
    bundles->answerAtOnce = false;
    Task<> load = system->LoadSoundbank("soundbank_common", {});
    // The load is waiting for its bundle, so its first sample is still open and nothing has been
    // logged.
    EXPECT_TRUE(samples().empty());
    bundles->ReleaseAll();
    ASSERT_EQ(load.Status(), platform::TaskStatus::Succeeded);
    system->UnloadSoundbank("soundbank_common");
    bundles->answerAtOnce = true;
    Task<> missing = system->LoadSoundbank("soundbank_missing", {});
    // The names come in the order in which the samples closed. The missing bank adds just its
    // first stage: the failure ends the load before any clips are loaded or mapped, and the sample
    // is closed all the same.
    EXPECT_EQ(samples(), (std::vector<std::string>{"Load Soundbank: soundbank_common", "Load Clips: soundbank_common",
                                                   "Map Clips: soundbank_common", "Unload: soundbank_common",
                                                   "Load Soundbank: soundbank_missing"}));
}

}  // namespace quorvex::tests::AudioSystemTest

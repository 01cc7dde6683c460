/*
 * Declares a single object that loads and unloads soundbanks, plays effects and music, switches
 * channels, changes volumes and holds the heartbeat mode. Callers reach it through IAudioSystem,
 * through one typed request per Invoke overload, or, just to read the mode, through
 * IHeartbeatModeState. Behind these routes is one set of clips, sources, tracks and mode values,
 * held in the private fields. Methods that return a Task take a CancellationToken from the caller,
 * while _systemCts belongs to the object itself.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Game/AudioService/AudioConfiguration.h"
#include "Game/AudioService/AudioDependencies.h"
#include "Game/AudioService/AudioMusicTrack.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/AudioService/IHeartbeatModeState.h"
#include "Messages/Audio/Sound.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

// Each IRequestHandler base is matched by one Invoke overload below, so handling a further request
// type takes both a new base here and an overload for it.
class AudioSystem final : public IAudioSystem,
                          public platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>,
                          public platform::IRequestHandler<BindAudioSourceRequest, BindAudioSourceResponse>,
                          public platform::IRequestHandler<LoadSoundbankRequest, LoadSoundbankResponse>,
                          public platform::IRequestHandler<UnloadSoundbankRequest, UnloadSoundbankResponse>,
                          public platform::IRequestHandler<StopSoundRequest, StopSoundResponse>,
                          public platform::IRequestHandler<PauseAllSoundsRequest, PauseAllSoundsResponse>,
                          public platform::IRequestHandler<ResumeAllSoundsRequest, ResumeAllSoundsResponse>,
                          public platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>,
                          public platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>,
                          public IHeartbeatModeState,
                          public platform::IDisposable {
public:
    // timingService defaults to null, so code that uses _timingService has to allow for its
    // absence; the other three arguments must be supplied.
    AudioSystem(AudioConfiguration config, std::shared_ptr<IAudioVolumeSettings> playerStateSystem,
                std::shared_ptr<ISoundbankBundles> assetBundleService, std::shared_ptr<ITimingService> timingService = nullptr);

    platform::Task<> LoadSoundbank(const std::string& id, platform::CancellationToken cancellationToken) override;
    void UnloadSoundbank(const std::string& id) override;
    void PlayMusicTrack(const std::string& id) override;
    void StopMusicTrack() override;
    platform::Task<> PlayEffect(const std::string& id, float randomPitchVariation,
                                platform::CancellationToken cancellationToken) override;
    // The id is taken by value, unlike in PlayEffect, so a coroutine body keeps its own copy for
    // the length of the delay. A reference could dangle once the caller's string is gone.
    platform::Task<> PlayEffectWithDelay(std::string id, float randomPitchVariation, float delay,
                                         platform::CancellationToken cancellationToken);
    void StopEffect(const std::string& id) override;
    void ToggleChannel(AudioChannel channel, bool value) override;
    bool GetActiveChannel(AudioChannel channel) const override;
    // Pause and Resume are empty here, so calling them through IAudioSystem changes nothing.
    // PauseAllSounds and ResumeAllSounds are separate methods outside that interface.
    void Pause() override {}
    void Resume() override {}

    void PauseAllSounds();
    void ResumeAllSounds();
    float GetSoundVolume(const std::string& id) const;
    // The duration comes before the volume, so 0.5f, 0.2f means a fade of 0.5 to volume 0.2.
    // SetHeartbeatMode and Fade put the duration last, and since both values are floats the
    // compiler accepts them swapped.
    platform::Task<> SetSoundVolume(const std::string& id, float fadeDuration, float volume, bool isMusic,
                                    platform::CancellationToken cancellationToken);
    void SetHeartbeatMode(bool enabled, float heartbeatVolumeMultiplier, float fadeDuration);
    void BindToChannel(AudioChannel channel, const std::vector<platform::ObjectRef<platform::AudioSource>>& sources);

    bool IsHeartbeatModeActive() const override { return _isHeartbeatModeActive; }
    // Can be read in either mode: on a new object it gives 0.15 while IsHeartbeatModeActive gives
    // false, so the multiplier alone does not tell whether the mode is on.
    float HeartbeatVolumeMultiplier() const override { return _heartbeatVolumeMultiplier; }
    // Hands out the live vector, not a copy, so iterators taken from it become invalid if the
    // vector reallocates.
    const std::vector<platform::ObjectRef<platform::AudioSource>>& sfxSources() const { return _sfxSources; }
    const std::vector<platform::ObjectRef<AudioMusicTrack>>& bgmTracks() const { return _bgmTracks; }

    PlaySoundResponse Invoke(const PlaySoundRequest& request) override;
    BindAudioSourceResponse Invoke(const BindAudioSourceRequest& request) override;
    LoadSoundbankResponse Invoke(const LoadSoundbankRequest& request) override;
    UnloadSoundbankResponse Invoke(const UnloadSoundbankRequest& request) override;
    StopSoundResponse Invoke(const StopSoundRequest& request) override;
    PauseAllSoundsResponse Invoke(const PauseAllSoundsRequest& request) override;
    ResumeAllSoundsResponse Invoke(const ResumeAllSoundsRequest& request) override;
    SetSoundVolumeResponse Invoke(const SetSoundVolumeRequest& request) override;
    SetHeartbeatModeResponse Invoke(const SetHeartbeatModeRequest& request) override;

    void Dispose() override;

private:
    platform::Task<> LoadSoundbankCore(std::string id, platform::CancellationToken token);
    void CreateMusicTrack(const platform::ObjectRef<platform::AudioClip>& clip);
    void ApplyChannel(AudioChannel channel, bool value);
    platform::AudioSource* TakeVoice();
    // As a const method it cannot use _clips[id], which would also add an empty entry for an
    // unknown id.
    platform::AudioClip* FindClip(const std::string& id) const;
    // Static, so it reaches no member without an object: the source reference, target, duration
    // and token all arrive by value and last as long as the coroutine does.
    static platform::Task<> Fade(platform::ObjectRef<platform::AudioSource> source, float target, float duration,
                                 platform::CancellationToken token);

    AudioConfiguration _config;
    std::shared_ptr<IAudioVolumeSettings> _playerStateSystem;
    std::shared_ptr<ISoundbankBundles> _assetBundleService;
    // Times the loads and unloads of the banks; none in tests that do not ask for it.
    std::shared_ptr<ITimingService> _timingService;
    std::map<std::string, platform::ObjectRef<platform::AudioClip>> _clips;
    std::map<std::string, std::vector<std::string>> _bankToClip;
    std::vector<platform::ObjectRef<platform::AudioSource>> _sfxSources;
    // Has no accessor, so a caller of sfxSources() cannot see which sources are listed here.
    std::vector<platform::ObjectRef<platform::AudioSource>> _pausedSfxSources;
    std::vector<platform::ObjectRef<AudioMusicTrack>> _bgmTracks;
    platform::ObjectRef<platform::GameObject> _rootNode;
    std::shared_ptr<platform::AudioMixer> _mixer;
    // Plain pointers that own nothing and start as null; the shared ownership is in _mixer above.
    platform::AudioMixerGroup* _mixerSFX = nullptr;
    platform::AudioMixerGroup* _mixerBGM = nullptr;
    bool _isHeartbeatModeActive = false;
    float _heartbeatVolumeMultiplier = 0.15f;
    std::set<std::string> _heartbeatExemptSounds;
    // The effects already named in the log as having no clip: a sound a screen plays every frame
    // is named once.
    std::set<std::string> _reportedMissingClips;
    platform::CancellationTokenSource _systemCts;
};

}  // namespace quorvex

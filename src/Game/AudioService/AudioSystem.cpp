/*
 * Plays music and effects and keeps the clips that come from sound banks. Loading a bank maps its
 * clips by name in _clips and notes in _bankToClip which names it contributed, so that unloading
 * removes just those. Effects look up their clip there and play on pooled voices, while music
 * tracks are built once from the configuration and then only change volume. The Invoke overloads
 * pass requests on to the same methods. Dispose cancels the system token first, which ends pending
 * loads and mutes new effects, then unloads the banks and destroys the node tree.
 */
#include "Game/AudioService/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/compat/Random.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"
#include "Profiling/TimingSampleScope.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::AudioClip;
using platform::AudioSource;
using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

constexpr const char* kMusicParameter = "VolumeBGM";
constexpr const char* kEffectsParameter = "VolumeSFX";
// In decibels: 0 leaves the signal unchanged, while -80 scales its amplitude by 0.0001, which is
// silence in practice.
constexpr float kOnDecibels = 0.0f;
constexpr float kOffDecibels = -80.0f;

bool Approximately(float a, float b) {
    // The tolerance shrinks with the larger operand, so a comparison with 0 is all but exact:
    // 0.001 against 0 is allowed a difference of only 1e-9 and fails.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

AudioSystem::AudioSystem(AudioConfiguration config, std::shared_ptr<IAudioVolumeSettings> playerStateSystem,
                         std::shared_ptr<ISoundbankBundles> assetBundleService, std::shared_ptr<ITimingService> timingService)
    : _config(std::move(config)),
      _playerStateSystem(std::move(playerStateSystem)),
      _assetBundleService(std::move(assetBundleService)),
      _timingService(std::move(timingService)) {
    _rootNode = platform::GameObject::Create("AudioSystem");
    _mixer = _config.mixer;
    if (_mixer) {
        auto sfx = _mixer->FindGroups("Master/SFX");
        auto bgm = _mixer->FindGroups("Master/BGM");
        _mixerSFX = sfx.empty() ? nullptr : sfx.front();
        _mixerBGM = bgm.empty() ? nullptr : bgm.front();
    }
    // Has to follow the group lookup, because each track takes _mixerBGM as its output when it is
    // created.
    for (const auto& clip : _config.musicClips) CreateMusicTrack(clip);
    const auto [music, sfx] = _playerStateSystem->GetVolumeSettings();
    // Goes to the mixer directly rather than through ToggleChannel, which would write the settings
    // just read back to the player state.
    ApplyChannel(AudioChannel::Music, music);
    ApplyChannel(AudioChannel::Fx, sfx);
}

void AudioSystem::CreateMusicTrack(const ObjectRef<AudioClip>& clip) {
    if (!clip) {
        GameLogger::LogWarning("[AudioSystem] Trying to create a BGM track from an empty clip!");
        return;
    }
    // The node carries the clip's name because SetSoundVolume finds a music track by the name of
    // its node.
    auto* node = platform::GameObject::Create(clip->name);
    node->transform()->SetParent(_rootNode->transform(), false);
    auto* source = node->AddComponent<AudioSource>();
    // The clip must be set before Initialize, which takes the track's id from it and starts
    // playback.
    source->SetClip(clip.Get());
    auto* track = node->AddComponent<AudioMusicTrack>();
    // The track keeps a plain pointer to this system to read the heartbeat state, so the system
    // has to outlive its tracks.
    track->Initialize(source, this, _mixerBGM);
    _bgmTracks.emplace_back(track);
}

Task<> AudioSystem::LoadSoundbank(const std::string& id, CancellationToken token) {
    return LoadSoundbankCore(id, std::move(token));
}

// Takes the id by value: the coroutine still needs it after the bundle wait, when the caller's
// string may be gone.
Task<> AudioSystem::LoadSoundbankCore(std::string id, CancellationToken token) {
    GameLogger::LogInformation("[AudioSystem] Loading soundbank " + id + ".");
    if (_bankToClip.contains(id)) {
        GameLogger::LogInformation("[AudioSystem] Trying to load soundbank " + id + " which is already loaded.");
        co_return;
    }
    // Disposal cancels the load, so nothing below runs on a disposed system.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, _systemCts.Token()});
    const auto loadToken = linked.Token();
    Result<platform::ObjectRef<platform::AssetBundle>> bundle;
    {
        TimingSampleScope sample(_timingService.get(), "Audio", "Load Soundbank: " + id);
        bundle = co_await _assetBundleService->LoadBundle(id, loadToken);
    }
    if (loadToken.IsCancellationRequested()) co_return;
    if (!bundle.IsSuccess()) {
        GameLogger::LogInformation("[AudioSystem] Failed loading soundbank " + id);
        co_return;
    }
    // A load of the same bank that overlapped this one has registered it meanwhile: keep that
    // registration and give back the reference this load took.
    if (_bankToClip.contains(id)) {
        GameLogger::LogInformation("[AudioSystem] Trying to load soundbank " + id + " which is already loaded.");
        _assetBundleService->FreeBundle(id);
        co_return;
    }
    std::vector<platform::ObjectRef<AudioClip>> clips;
    {
        TimingSampleScope sample(_timingService.get(), "Audio", "Load Clips: " + id);
        clips = bundle.value->LoadAllAssets<AudioClip>();
    }
    TimingSampleScope sample(_timingService.get(), "Audio", "Map Clips: " + id);
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        if (!clip) continue;
        // The first registration of a name wins, and the name is not listed for the later bank. If
        // A and B both hold a clip called tap and A loaded first, unloading B leaves tap playable
        // and unloading A removes it.
        if (_clips.contains(clip->name)) {
            GameLogger::LogWarning("[AudioSystem] Audio clip `" + clip->name + "` loaded from soundbank `" + id +
                                   "` is already registered from another source");
            continue;
        }
        _clips[clip->name] = clip;
        names.push_back(clip->name);
    }
    // Recorded even when the bank added no names, so that UnloadSoundbank finds it and gives the
    // bundle reference back.
    _bankToClip[id] = std::move(names);
}

void AudioSystem::UnloadSoundbank(const std::string& id) {
    GameLogger::LogInformation("[AudioSystem] Unloading soundbank " + id + ".");
    auto found = _bankToClip.find(id);
    if (found == _bankToClip.end()) {
        GameLogger::LogInformation("[AudioSystem] Trying to unload soundbank " + id + " which is not loaded.");
        return;
    }
    TimingSampleScope sample(_timingService.get(), "Audio", "Unload: " + id);
    // The names are moved out first, because erasing the entry destroys the list that the loop
    // below walks.
    const auto names = std::move(found->second);
    _bankToClip.erase(found);
    for (const auto& name : names) {
        auto clip = _clips.find(name);
        if (clip == _clips.end()) continue;
        // Voices let go of the clip before its bundle is freed, so none is left pointing at an
        // asset of a released bank.
        for (const auto& voice : _sfxSources)
            if (voice && voice->clip() == clip->second.Get()) voice->SetClip(nullptr);
        _clips.erase(clip);
    }
    _assetBundleService->FreeBundle(id);
}

// Fades the named track in and the others out, which makes a crossfade. An unknown id therefore
// fades all music out and leaves silence, besides the warning.
void AudioSystem::PlayMusicTrack(const std::string& id) {
    bool matched = false;
    for (const auto& track : _bgmTracks) {
        if (!track) continue;
        if (track->id() == id) {
            track->FadeIn();
            matched = true;
        } else {
            track->FadeOut();
        }
    }
    if (!matched) GameLogger::LogWarning("[AudioSystem] Could not play music track because track was not found - " + id);
}

void AudioSystem::StopMusicTrack() {
    for (const auto& track : _bgmTracks)
        if (track) track->FadeOut();
}

AudioClip* AudioSystem::FindClip(const std::string& id) const {
    auto found = _clips.find(id);
    return found == _clips.end() ? nullptr : found->second.Get();
}

// Takes the first voice that is not playing and adds one only when all are busy. Three overlapping
// effects thus leave three voices for later sounds; the pool does not shrink before Dispose.
AudioSource* AudioSystem::TakeVoice() {
    for (const auto& voice : _sfxSources)
        if (voice && !voice->isPlaying()) return voice.Get();
    auto* node = platform::GameObject::Create("Voice" + std::to_string(_sfxSources.size() + 1));
    node->transform()->SetParent(_rootNode->transform(), false);
    auto* voice = node->AddComponent<AudioSource>();
    voice->playOnCreate = false;
    voice->SetClip(nullptr);
    voice->loop = false;
    voice->spatialBlend = 0.0f;
    voice->outputGroup = _mixerSFX;
    _sfxSources.emplace_back(voice);
    return voice;
}

Task<> AudioSystem::PlayEffect(const std::string& id, float randomPitchVariation, CancellationToken token) {
    // Disposed, its banks are gone: a screen torn down with the scene after it (the app closing on
    // the chapter map) plays its closing sound into nothing, and that is no missing clip.
    if (_systemCts.IsCancellationRequested()) co_return;
    auto* clip = FindClip(id);
    if (!clip) {
        // Written past the game log's threshold: a silent sound is a content fault to mend.
        if (_reportedMissingClips.insert(id).second) {
            platform::Log::Warning("[AudioSystem] Could not play effect because clip was not found - " + id);
        }
        co_return;
    }
    auto* voice = TakeVoice();
    // A variation of 0.1 gives a pitch between 0.9 and 1.1, and 0 plays the clip unchanged. The
    // variation must stay below 1, because the pitch divides the clip length below.
    voice->pitch = platform::Random::Range(1.0f - randomPitchVariation, 1.0f + randomPitchVariation);
    const bool lowered = _isHeartbeatModeActive && !_heartbeatExemptSounds.contains(id);
    // Chosen once, at the start: an effect that is already sounding keeps its volume when
    // heartbeat mode changes. It is set either way, since a reused voice still has the volume of
    // its last sound.
    voice->SetVolume(lowered ? _heartbeatVolumeMultiplier : 1.0f);
    voice->SetClip(clip);
    voice->Play();
    // Pitch changes the playing time as well: a clip of 2 seconds at pitch 1.25 is over after 1.6.
    // Cancelling the token ends only this wait, and the voice plays on.
    auto wait = platform::Delay(clip->length / voice->pitch, platform::DelayType::Scaled, token);
    try {
        co_await wait;
    } catch (const platform::OperationCanceledException&) {
    }
}

Task<> AudioSystem::PlayEffectWithDelay(std::string id, float randomPitchVariation, float delay,
                                        CancellationToken token) {
    auto wait = platform::Delay(delay, platform::DelayType::Scaled, token);
    try {
        co_await wait;
    } catch (const platform::OperationCanceledException&) {
        // Cancelled during the delay, the sound never starts.
        co_return;
    }
    co_await PlayEffect(id, randomPitchVariation, token);
}

void AudioSystem::StopEffect(const std::string& id) {
    if (id.empty()) {
        GameLogger::LogWarning("[AudioSystem] Could not stop effect because id was null or empty");
        return;
    }
    auto* clip = FindClip(id);
    if (!clip) {
        GameLogger::LogWarning("[AudioSystem] Could not stop effect because clip was not found - " + id);
        return;
    }
    for (const auto& voice : _sfxSources) {
        if (!voice || voice->clip() != clip) continue;
        voice->Stop();
        // Clearing the clip also keeps ResumeAllSounds from waking a voice that was stopped while
        // paused, as it skips voices without one.
        voice->SetClip(nullptr);
    }
}

// Covers the effect voices only; music tracks run on. Just the voices playing at this moment are
// listed, so that ResumeAllSounds leaves idle ones alone.
void AudioSystem::PauseAllSounds() {
    _pausedSfxSources.clear();
    for (const auto& voice : _sfxSources) {
        if (!voice || !voice->isPlaying()) continue;
        voice->Pause();
        _pausedSfxSources.push_back(voice);
    }
}

void AudioSystem::ResumeAllSounds() {
    for (const auto& voice : _pausedSfxSources)
        if (voice && voice->clip()) voice->UnPause();
    _pausedSfxSources.clear();
}

// Reads the first effect voice that holds the clip, even one that has finished, since a voice
// keeps its clip until it is reused, stopped or its bank unloaded. The result is 0 when no voice
// holds it.
float AudioSystem::GetSoundVolume(const std::string& id) const {
    auto* clip = FindClip(id);
    if (!clip) {
        GameLogger::LogWarning("[AudioSystem] Could not get volume of " + id + " because clip was not found");
        return 0.0f;
    }
    for (const auto& voice : _sfxSources)
        if (voice && voice->clip() == clip) return voice->volume();
    return 0.0f;
}

Task<> AudioSystem::SetSoundVolume(const std::string& id, float fadeDuration, float volume, bool isMusic,
                                   CancellationToken token) {
    auto* clip = FindClip(id);
    if (!clip) {
        GameLogger::LogWarning("[AudioSystem] Could set volume to " + id + " because clip was not found");
        return Task<>::Completed();
    }
    if (!isMusic) {
        // Only the first voice with a clip of that name is faded; further voices playing the same
        // sound keep their volume.
        for (const auto& voice : _sfxSources)
            if (voice && voice->clip() && voice->clip()->name == clip->name) return Fade(voice, volume, fadeDuration, token);
    } else {
        for (const auto& track : _bgmTracks)
            if (track && track->gameObject()->name == clip->name)
                return Fade(ObjectRef<AudioSource>(track->GetAudioSource()), volume, fadeDuration, token);
    }
    GameLogger::LogWarning("[AudioSystem] Could not set volume to " + id + " because clip was not found in any source");
    return Task<>::Completed();
}

Task<> AudioSystem::Fade(ObjectRef<AudioSource> source, float target, float duration, CancellationToken token) {
    const float start = source->volume();
    float elapsed = 0.0f;
    while (true) {
        // Tested before the division below, so a duration of 0 sets the target at once. A token
        // found cancelled here also jumps to the target instead of leaving the volume halfway.
        if (elapsed >= duration || token.IsCancellationRequested()) {
            if (source) source->SetVolume(target);
            co_return;
        }
        elapsed += platform::Runtime::Current().unscaledDeltaTime();
        // From 1.0 to 0.2 over 2 seconds, the volume after half a second is 1.0 - 0.8 * 0.25 =
        // 0.8. The clamp stops a long last frame from overshooting. The source is checked on each
        // pass because it may be destroyed between frames.
        if (source) source->SetVolume(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await platform::NextFrame(token);
    }
}

void AudioSystem::ApplyChannel(AudioChannel channel, bool value) {
    if (_mixer) _mixer->SetFloat(channel == AudioChannel::Music ? kMusicParameter : kEffectsParameter,
                                 value ? kOnDecibels : kOffDecibels);
}

void AudioSystem::ToggleChannel(AudioChannel channel, bool value) {
    ApplyChannel(channel, value);
    // The settings are saved as a pair, so both switches are read back from the mixer. The new
    // value must be applied before this, or the old one would be stored.
    _playerStateSystem->SetVolumeSettings(GetActiveChannel(AudioChannel::Music), GetActiveChannel(AudioChannel::Fx));
}

bool AudioSystem::GetActiveChannel(AudioChannel channel) const {
    float value = 0.0f;
    if (!_mixer || !_mixer->GetFloat(channel == AudioChannel::Music ? kMusicParameter : kEffectsParameter, value))
        return false;
    // Any level other than full counts as off, and so does a mixer that is absent or does not know
    // the parameter.
    return Approximately(value, kOnDecibels);
}

void AudioSystem::SetHeartbeatMode(bool enabled, float heartbeatVolumeMultiplier, float fadeDuration) {
    _isHeartbeatModeActive = enabled;
    _heartbeatExemptSounds.clear();
    if (enabled) {
        _heartbeatExemptSounds = {AudioNames::PLAYER_HEARTBEAT, AudioNames::PLAYER_DEATH, AudioNames::LOSE_CHAPTER_NOTEBOOKSLAM,
                                  AudioNames::UI_BUTTON_TAP, AudioNames::UI_POPUP_CLOSE};
        _heartbeatVolumeMultiplier = heartbeatVolumeMultiplier;
    }
    // Hands over only the duration; each track reads the flag and the multiplier from this system
    // while it steps. With a multiplier of 0.4 and a duration of 2, a track at full volume falls
    // by 0.5 a second and arrives after 1.2 seconds.
    for (const auto& track : _bgmTracks)
        if (track) track->OnHeartbeatModeChanged(fadeDuration);
}

void AudioSystem::BindToChannel(AudioChannel channel, const std::vector<ObjectRef<AudioSource>>& sources) {
    for (const auto& source : sources)
        if (source) source->outputGroup = channel == AudioChannel::Music ? _mixerBGM : _mixerSFX;
}

// The response carries the task of the sound, which completes when the playing time has passed or
// the token is cancelled.
PlaySoundResponse AudioSystem::Invoke(const PlaySoundRequest& request) {
    if (request.delay > 0)
        return {PlayEffectWithDelay(request.id, request.randomPitchVariation, request.delay, request.cancellationToken)};
    return {PlayEffect(request.id, request.randomPitchVariation, request.cancellationToken)};
}

BindAudioSourceResponse AudioSystem::Invoke(const BindAudioSourceRequest& request) {
    BindToChannel(request.channel, request.sources);
    return {};
}

LoadSoundbankResponse AudioSystem::Invoke(const LoadSoundbankRequest& request) {
    return {LoadSoundbank(request.id, request.cancellationToken)};
}

UnloadSoundbankResponse AudioSystem::Invoke(const UnloadSoundbankRequest& request) {
    UnloadSoundbank(request.id);
    return {};
}

StopSoundResponse AudioSystem::Invoke(const StopSoundRequest& request) {
    StopEffect(request.id);
    return {};
}

PauseAllSoundsResponse AudioSystem::Invoke(const PauseAllSoundsRequest&) {
    PauseAllSounds();
    return {};
}

ResumeAllSoundsResponse AudioSystem::Invoke(const ResumeAllSoundsRequest&) {
    ResumeAllSounds();
    return {};
}

SetSoundVolumeResponse AudioSystem::Invoke(const SetSoundVolumeRequest& request) {
    // Has to be read before the fade is started, which may already change the volume in its first
    // step.
    const float previous = GetSoundVolume(request.id);
    return {SetSoundVolume(request.id, request.fadeDuration, request.volume, request.isMusic, request.cancellationToken),
            previous};
}

SetHeartbeatModeResponse AudioSystem::Invoke(const SetHeartbeatModeRequest& request) {
    SetHeartbeatMode(request.enabled, request.volumeMultiplier, request.fadeDuration);
    return {};
}

void AudioSystem::Dispose() {
    _systemCts.Cancel();
    GameLogger::LogInformation("[AudioSystem] Disposing " + std::to_string(_bankToClip.size()) + " loaded soundbanks.");
    // The ids are copied because UnloadSoundbank erases from _bankToClip, which would invalidate a
    // loop running over the map itself.
    std::vector<std::string> banks;
    for (const auto& [id, names] : _bankToClip) banks.push_back(id);
    for (const auto& id : banks) UnloadSoundbank(id);
    // Comes last, since unloading still visits the voices; tracks and voices are children of this
    // node and go with it.
    if (_rootNode) platform::Object::Destroy(_rootNode.Get());
}

}  // namespace quorvex

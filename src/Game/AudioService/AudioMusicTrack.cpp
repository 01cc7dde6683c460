/*
 * Fades one music source by moving its volume a little each frame. The fade calls only choose a
 * direction and a rate and switch updates on; OnUpdate does the stepping and switches them off
 * again at the target. Initialize must come first, since it supplies the source that OnUpdate
 * steps.
 */
#include "Game/AudioService/AudioMusicTrack.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace quorvex {

void AudioMusicTrack::Initialize(platform::AudioSource* source, const IHeartbeatModeState* heartbeatMode,
                                 platform::AudioMixerGroup* output) {
    _audioSource = source;
    _heartbeatMode = heartbeatMode;
    source->playOnCreate = false;
    source->spatialBlend = 0.0f;
    source->loop = true;
    source->SetVolume(0.0f);
    source->outputGroup = output;
    // In volume units per second: at 2.0 a fade across the full range takes half a second.
    _volumeChangeRate = 2.0f;
    _clipId = source->clip() ? source->clip()->name : std::string();
    source->Play();
    SetEnabled(false);
}

void AudioMusicTrack::FadeIn() {
    _volumeChangeRate = 2.0f;
    _isFadeIn = true;
    SetEnabled(true);
}

void AudioMusicTrack::FadeOut() {
    _volumeChangeRate = 2.0f;
    _isFadeIn = false;
    SetEnabled(true);
}

void AudioMusicTrack::OnHeartbeatModeChanged(float fadeDuration) {
    // A track that is fading out or silent keeps its course; the next FadeIn picks up the
    // heartbeat target by itself.
    if (!_isFadeIn) return;
    _volumeChangeRate = fadeDuration > 0 ? 1.0f / fadeDuration : 2.0f;
    SetEnabled(true);
}

void AudioMusicTrack::OnUpdate() {
    auto* source = _audioSource.Get();
    if (!source) return;
    const float step = _volumeChangeRate * platform::Runtime::Current().unscaledDeltaTime();
    const float volume = source->volume();
    if (!_isFadeIn) {
        const float next = std::max(0.0f, volume - step);
        source->SetVolume(next);
        if (next <= 0.0f) SetEnabled(false);
        return;
    }
    // Read again on each step, so a mode change in the middle of a fade redirects it.
    const float target =
        _heartbeatMode && _heartbeatMode->IsHeartbeatModeActive() ? _heartbeatMode->HeartbeatVolumeMultiplier() : 1.0f;
    if (volume < target) {
        const float next = std::min(target, volume + step);
        source->SetVolume(next);
        if (next >= target) SetEnabled(false);
    } else if (volume > target) {
        const float next = std::max(target, volume - step);
        source->SetVolume(next);
        if (next <= target) SetEnabled(false);
    } else {
        SetEnabled(false);
    }
}

}  // namespace quorvex

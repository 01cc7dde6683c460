/*
 * Simulates a voice with a running time and two flags, and records its transitions in AudioTrace
 * under the name a subclass supplies. A paused voice keeps _playing set, so both flags together
 * tell playing, paused and stopped apart.
 */
#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioTrace.h"

namespace platform {

// The time and both flags keep their defaults, which is what makes the copy silent.
AudioPlayback::AudioPlayback(const AudioPlayback& other)
    : pitch(other.pitch), loop(other.loop), mute(other.mute), playOnCreate(other.playOnCreate),
      spatialBlend(other.spatialBlend), outputGroup(other.outputGroup), _clip(other._clip),
      _volume(other._volume) {}

void AudioPlayback::Trace(int kind, float value) const {
    AudioTrace::Record(static_cast<AudioTraceKind>(kind), TraceName(), _clip ? _clip->name : std::string(), value);
}

void AudioPlayback::SetClip(AudioClip* clip) {
    if (_clip == clip) return;
    // Stopped before the swap, so the Stop entry is not recorded under the new clip's name.
    if (_playing) Stop();
    _clip = clip;
}

void AudioPlayback::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping: at volume 1, setting 1.5 records nothing.
    if (volume == _volume) return;
    _volume = volume;
    Trace(static_cast<int>(AudioTraceKind::Volume), volume);
}

void AudioPlayback::Play() {
    if (!_clip) return;
    _time = 0.0;
    _playing = true;
    _paused = false;
    Trace(static_cast<int>(AudioTraceKind::Play), 0.0f);
}

void AudioPlayback::Pause() {
    if (!isPlaying()) return;
    _paused = true;
    Trace(static_cast<int>(AudioTraceKind::Pause), time());
}

void AudioPlayback::UnPause() {
    if (!isPaused()) return;
    _paused = false;
    Trace(static_cast<int>(AudioTraceKind::UnPause), time());
}

void AudioPlayback::Stop() {
    const bool wasLive = _playing;
    _playing = false;
    _paused = false;
    _time = 0.0;
    // A paused voice still counts as live; stopping a silent one only rewinds it.
    if (wasLive) Trace(static_cast<int>(AudioTraceKind::Stop), 0.0f);
}

void AudioPlayback::Advance(double unscaledDelta) {
    if (!isPlaying()) return;
    AudioClip* playing = _clip.Get();
    if (!playing) {
        Stop();
        return;
    }
    // The time moves forward for negative pitch too: pitch -2 with a delta of 0.5 adds 1.0.
    _time += unscaledDelta * std::fabs(static_cast<double>(pitch));
    const double length = playing->length;
    if (_time < length) return;
    // With length 2, a time of 2.5 wraps to 0.5. A looping clip of length 0 ends instead, since
    // fmod by zero gives NaN.
    if (loop && length > 0.0) {
        _time = std::fmod(_time, length);
        return;
    }
    // Does not go through Stop, so the trace shows End for a clip that ran out.
    _playing = false;
    _time = 0.0;
    Trace(static_cast<int>(AudioTraceKind::End), 0.0f);
}

}  // namespace platform

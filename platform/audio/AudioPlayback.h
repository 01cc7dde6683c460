#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// The headless voice of an audio source. Its owner advances it once per frame by unscaled time,
// so a sound plays on while the game is paused by time scale 0.
class AudioPlayback {
public:
    AudioPlayback() = default;
    // Copies the settings; the copy is silent.
    AudioPlayback(const AudioPlayback& other);
    AudioPlayback& operator=(const AudioPlayback&) = delete;
    virtual ~AudioPlayback() = default;

    // Null once the clip is unloaded.
    AudioClip* clip() const { return _clip.Get(); }
    // A different clip stops what is playing.
    void SetClip(AudioClip* clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);

    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnCreate = true;
    float spatialBlend = 0.0f;
    ObjectRef<AudioMixerGroup> outputGroup;

    float time() const { return static_cast<float>(_time); }
    void SetTime(float time) { _time = time < 0.0f ? 0.0 : time; }

    // Playing and not paused: a paused voice counts as not playing.
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _playing && _paused; }

    // From the start of the clip. Without a clip nothing plays.
    void Play();
    // Keeps the time; UnPause continues from it.
    void Pause();
    void UnPause();
    // Rewinds to 0.
    void Stop();

    // time += delta × |pitch|; the end of a non-looping clip stops and rewinds, a looping clip
    // wraps.
    void Advance(double unscaledDelta);

protected:
    virtual std::string TraceName() const { return {}; }

    ObjectRef<AudioClip> _clip;
    float _volume = 1.0f;

private:
    void Trace(int kind, float value) const;

    double _time = 0.0;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include "Game/AudioService/IHeartbeatModeState.h"

namespace quorvex {

// One looping music clip that always plays and fades by volume. Fades step on unscaled time so
// that music moves also while the game is paused.
class AudioMusicTrack : public platform::Component {
public:
    void Initialize(platform::AudioSource* source, const IHeartbeatModeState* heartbeatMode,
                    platform::AudioMixerGroup* output);
    void FadeIn();
    void FadeOut();
    void OnHeartbeatModeChanged(float fadeDuration);

    const std::string& id() const { return _clipId; }
    bool isFadeIn() const { return _isFadeIn; }
    platform::AudioSource* GetAudioSource() const { return _audioSource.Get(); }

protected:
    void OnUpdate() override;

private:
    platform::ObjectRef<platform::AudioSource> _audioSource;
    float _volumeChangeRate = 2.0f;
    bool _isFadeIn = false;
    std::string _clipId;
    const IHeartbeatModeState* _heartbeatMode = nullptr;
};

}  // namespace quorvex

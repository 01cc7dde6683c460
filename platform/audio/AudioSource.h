#pragma once

#include <memory>

#include "platform/audio/AudioPlayback.h"
#include "platform/core/Subscription.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

// A voice in the scene. It advances in the Animation step by real time, so a sound plays on at
// time scale 0; disabling it stops the sound.
class AudioSource : public Component, public AudioPlayback {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    // A free-standing sound: a temporary object "One shot audio" at the position, destroyed once
    // the clip has played out.
    static AudioSource* PlayAtPosition(AudioClip* clip, Vector3 position, float volume = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string TraceName() const override;

private:
    Subscription _step;
    bool _destroyWhenDone = false;

public:
    static void DescribeFields(Fields<AudioSource>& fields);
};

}  // namespace platform

/*
 * Ties a playback voice to the scene: enabling a source adds a step to the audio stage, and
 * disabling it removes the step and stops the voice. The step advances the voice by the runtime's
 * unscaled delta and, for one-shot sources, destroys the object after the sound.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/Fields.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {

AudioSource::AudioSource(const AudioSource& other) : Component(other), AudioPlayback(other) {}

AudioSource* AudioSource::PlayAtPosition(AudioClip* clip, Vector3 position, float volume) {
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->_destroyWhenDone = true;
    // Called explicitly because OnEnable starts a sound only when a clip is already set, and the
    // component is added without one.
    source->Play();
    // With a null clip Play does nothing, so the object is destroyed right away.
    if (!source->isPlaying()) Object::Destroy(object);
    return source;
}

void AudioSource::OnEnable() {
    if (playOnCreate && clip()) Play();
    _step = AnimationStep::Current().Add(AnimationStage::Audio, [this] {
        // Microseconds to seconds: 20000 becomes 0.02.
        Advance(static_cast<double>(Runtime::Current().unscaledDeltaMicros()) / 1e6);
        if (_destroyWhenDone && !isPlaying()) Object::Destroy(gameObject());
    });
}

void AudioSource::OnDisable() {
    _step.Dispose();
    Stop();
}

// A destroyed source gives an empty name instead of asking for its object.
std::string AudioSource::TraceName() const { return IsDestroyed() ? std::string() : gameObject()->name; }

void AudioSource::DescribeFields(Fields<AudioSource>& fields) {
    // Clip and volume are bound to the members, not the setters, so filling them from content adds
    // no trace entries.
    fields.Add("clip", &AudioSource::_clip)
        .Add("volume", &AudioSource::_volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnCreate", &AudioSource::playOnCreate)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("outputGroup", &AudioSource::outputGroup);
}

static_assert(DescribedRecord<AudioSource>, "described fields must be public");
PLATFORM_REGISTER_TYPE(AudioSource)

}  // namespace platform

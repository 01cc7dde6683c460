/*
 * Runs a playback clock for one clip at a time. While the component is enabled, a callback in the
 * Animations stage advances the clock by deltaTime, and reaching the clip's length either wraps it
 * or stops playback.
 */
#include "platform/render/Animation.h"

#include <cmath>

#include "platform/render/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// Playback state is not copied, and the clip objects are shared with the original.
Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), clips(other.clips), playOnCreate(other.playOnCreate) {}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips) {
        if (c && c->name == name) return c;
    }
    if (clip && clip->name == name) return clip;
    return nullptr;
}

bool Animation::Start(std::shared_ptr<AnimationClip> next) {
    // A null clip, as from an unknown name, leaves the current playback running.
    if (!next) return false;
    _playing = std::move(next);
    _time = 0.0f;
    return true;
}

bool Animation::Play() { return Start(clip); }
bool Animation::Play(std::string_view name) { return Start(GetClip(name)); }

void Animation::Stop() {
    _playing.reset();
    _time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }

void Animation::Advance(float dt) {
    if (!_playing) return;
    _time += dt;
    if (_time < _playing->length) return;
    if (_playing->loop && _playing->length > 0.0f) {
        // The remainder keeps the overshoot: at length 2, a time of 2.3 goes on from 0.3. The
        // length test above avoids a zero divisor.
        _time = std::fmod(_time, _playing->length);
    } else {
        Stop();
    }
}

void Animation::OnCreate() {
    if (playOnCreate) Play();
}

void Animation::OnEnable() {
    _step = AnimationStep::Current().Add(AnimationStage::Animations, [this] { Advance(Runtime::Current().deltaTime()); });
}

// The clip and its time stay, so enabling again resumes there.
void Animation::OnDisable() { _step.Dispose(); }

}  // namespace platform

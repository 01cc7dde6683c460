/*
 * Plays one clip at a time by advancing a clock in the Animations stage of the Animation step.
 * Both Play overloads find a clip and hand it to Start, which replaces the current one and
 * rewinds. Disabling only removes the per-frame advance, so a clip resumes where it was when the
 * component is enabled again.
 */
#include "platform/render/animation/Animation.h"

#include "platform/scene/Fields.h"
#include <cmath>

#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// The copy takes the clips and settings but not the current playback.
Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), clips(other.clips), playOnCreate(other.playOnCreate) {}

// The list is searched before the default clip, and the first match wins among equal names. Dead
// references are skipped; no match gives null, which Start turns into false.
AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips) {
        if (AnimationClip* live = c.Get(); live && live->name == name) return live;
    }
    AnimationClip* main = clip.Get();
    return main && main->name == name ? main : nullptr;
}

bool Animation::Start(AnimationClip* next) {
    // A failed lookup leaves the current clip playing.
    if (!next) return false;
    _playing = next;
    _time = 0.0f;
    return true;
}

bool Animation::Play() { return Start(clip.Get()); }
bool Animation::Play(std::string_view name) { return Start(GetClip(name)); }

void Animation::Stop() {
    _playing = nullptr;
    _time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClip* playing = _playing.Get();
    return playing && playing->name == name;
}

void Animation::Advance(float dt) {
    const AnimationClip* playing = _playing.Get();
    if (!playing) return;
    _time += dt;
    if (_time < playing->length) return;
    if (playing->loop && playing->length > 0.0f) {
        // Carries the overshoot into the next pass: length 2, time 1.9 plus 0.3 gives 2.2, then
        // 0.2.
        _time = std::fmod(_time, playing->length);
    } else {
        // Also taken by a looping clip of zero length. Stop rewinds, so time() reads 0 after the
        // end, not the length.
        Stop();
    }
}

void Animation::OnCreate() {
    if (playOnCreate) Play();
}

void Animation::OnEnable() {
    _step = AnimationStep::Current().Add(AnimationStage::Animations, [this] { Advance(Runtime::Current().deltaTime()); });
}

void Animation::OnDisable() { _step.Dispose(); }

void Animation::DescribeFields(Fields<Animation>& fields) {
    fields.Add("clip", &Animation::clip).Add("clips", &Animation::clips).Add("playOnCreate", &Animation::playOnCreate);
}

static_assert(DescribedRecord<Animation>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Animation)

}  // namespace platform

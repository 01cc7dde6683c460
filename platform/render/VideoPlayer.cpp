/*
 * Runs a playback clock from real frame time and raises finished when it reaches the length. Play
 * only sets a flag; the clock moves in Advance, which the Video stage calls while the component is
 * enabled. Pausing keeps the position, while Stop rewinds it.
 */
#include "platform/render/VideoPlayer.h"

#include "platform/scene/Fields.h"
#include <cmath>

#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// Playing state, position and finished handlers stay behind, so a copy starts stopped at 0.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), url(other.url), length(other.length), isLooping(other.isLooping), playOnCreate(other.playOnCreate) {}

void VideoPlayer::Play() { _playing = true; }

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0.0;
}

void VideoPlayer::OnCreate() {
    if (playOnCreate) Play();
}

void VideoPlayer::OnEnable() {
    _step = AnimationStep::Current().Add(AnimationStage::Video, [this] {
        // Microseconds to seconds: 16667 becomes 0.016667.
        Advance(static_cast<double>(Runtime::Current().unscaledDeltaMicros()) / 1e6);
    });
}

void VideoPlayer::OnDisable() { _step.Dispose(); }

void VideoPlayer::Advance(double dt) {
    if (!_playing) return;
    _time += dt;
    if (_time < length) return;
    if (isLooping && length > 0.0) {
        // Keeps the overshoot so loops don't drift: length 10 at 10.02 continues from 0.02. A
        // frame spanning several passes still raises finished once.
        _time = std::fmod(_time, length);
    } else {
        // A zero length ends here even when looping, which also keeps zero out of fmod.
        _playing = false;
        _time = length;
    }
    // Raised last, so a handler sees the settled state and its own Play or Stop is not
    // overwritten.
    finished.Invoke(this);
}

void VideoPlayer::DescribeFields(Fields<VideoPlayer>& fields) {
    fields.Add("url", &VideoPlayer::url)
        .Add("length", &VideoPlayer::length)
        .Add("isLooping", &VideoPlayer::isLooping)
        .Add("playOnCreate", &VideoPlayer::playOnCreate);
}

static_assert(DescribedRecord<VideoPlayer>, "described fields must be public");
PLATFORM_REGISTER_TYPE(VideoPlayer)

}  // namespace platform

#include "platform/render/animation/TimelinePlayback.h"

#include <cmath>
#include <limits>

namespace platform {

void TimelinePlayback::SetPlayableAsset(TimelineAsset* asset) {
    if (_asset == asset) return;
    _asset = asset;
    _time = initialTime;
    if (!asset) {
        _graphValid = false;
        _state = PlayState::Paused;
    }
}

void TimelinePlayback::Play() {
    if (_asset.IsNull()) return;
    _graphValid = true;
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    played.Invoke();
}

void TimelinePlayback::Play(TimelineAsset* asset) {
    SetPlayableAsset(asset);
    Play();
}

void TimelinePlayback::Pause() {
    if (!_graphValid || _state == PlayState::Paused) return;
    _state = PlayState::Paused;
    paused.Invoke();
}

void TimelinePlayback::Resume() {
    if (!_graphValid || _state == PlayState::Playing) return;
    _state = PlayState::Playing;
    played.Invoke();
}

void TimelinePlayback::Stop() {
    const bool wasLive = _graphValid;
    _graphValid = false;
    _state = PlayState::Paused;
    _time = initialTime;
    if (wasLive) stopped.Invoke();
}

void TimelinePlayback::Evaluate() { _evaluatedTime = _time; }

bool TimelinePlayback::IsPlaying() const {
    if (!_graphValid || _state != PlayState::Playing) return false;
    return _time < duration() - static_cast<double>(std::numeric_limits<float>::denorm_min());
}

void TimelinePlayback::Advance(double delta) {
    if (!_graphValid || _state != PlayState::Playing) return;
    _time += delta * _speed;
    const double end = duration();
    if (_time >= end) {
        switch (extrapolationMode) {
            case DirectorWrapMode::None:
                Stop();
                return;
            case DirectorWrapMode::Hold:
                _time = end;
                break;
            case DirectorWrapMode::Loop:
                _time = end > 0.0 ? std::fmod(_time, end) : 0.0;
                break;
        }
    } else if (_time < 0.0) {
        _time = 0.0;
    }
    _evaluatedTime = _time;
}

}  // namespace platform

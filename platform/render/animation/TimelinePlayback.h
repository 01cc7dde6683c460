#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// What the player does when its time reaches the end of the timeline.
enum class DirectorWrapMode : uint8_t { Hold, Loop, None };
enum class DirectorUpdateMode : uint8_t { GameTime, UnscaledGameTime };
enum class PlayState : uint8_t { Paused, Playing };

// The clock of a timeline player: its graph, play state and time. The owner advances it once per
// frame with the delta of its update mode.
class TimelinePlayback {
public:
    virtual ~TimelinePlayback() = default;

    TimelineAsset* playableAsset() const { return _asset.Get(); }
    // Another asset drops the old graph's time: it starts again from initialTime, playing on if it
    // was playing.
    void SetPlayableAsset(TimelineAsset* asset);

    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnCreate = false;
    double initialTime = 0.0;

    double time() const { return _time; }
    void SetTime(double time) { _time = time; }
    double duration() const {
        const TimelineAsset* asset = _asset.Get();
        return asset ? asset->duration : 0.0;
    }
    PlayState state() const { return _state; }
    bool IsGraphValid() const { return _graphValid; }
    double rootSpeed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }

    // Builds the graph when needed and plays from the current time. Without an asset: nothing.
    void Play();
    void Play(TimelineAsset* asset);
    void Pause();
    void Resume();
    // Destroys the graph, rewinds to initialTime and pauses.
    void Stop();
    // Applies the current time to what the timeline animates.
    void Evaluate();
    // The time last applied, by Evaluate or by a frame's advance; none before.
    double evaluatedTime() const { return _evaluatedTime; }

    // Graph valid, playing, and time still below the end: a held timeline reads as ended at its
    // end, a looping one never does.
    bool IsPlaying() const;

    // One frame: time += delta × speed, then the end of the timeline by the wrap mode.
    void Advance(double delta);

    Event<> played;
    Event<> paused;
    Event<> stopped;

protected:
    ObjectRef<TimelineAsset> _asset;

private:
    double _time = 0.0;
    double _speed = 1.0;
    double _evaluatedTime = -1.0;
    PlayState _state = PlayState::Paused;
    bool _graphValid = false;
};

}  // namespace platform
